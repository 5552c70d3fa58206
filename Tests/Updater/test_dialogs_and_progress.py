"""can_use_dialog, Progress over the editor's slow task, alert and confirm with the scripted user."""

import pytest

from conftest import python_lines

PREFIX = "[zelUeVersionUpdate] "


@pytest.fixture
def run(make_run):
    return make_run()


@pytest.mark.parametrize("switch, usable", [
    (None, True), ("-unattended", False), ("-ExecCmds=\"quit\"", False), ("-EXECUTEPYTHONSCRIPT=a.py", False),
    ("-Unattendedly", False),
])
def test_can_use_dialog_looks_for_the_switches_anywhere(ue, run, monkeypatch, switch, usable):
    import unreal

    if switch:
        line = unreal.SystemLibrary.get_command_line() + " " + switch
        monkeypatch.setattr(unreal.SystemLibrary, "get_command_line", staticmethod(lambda: line))
    assert run.can_use_dialog() is usable


def test_progress_clamps_its_steps_to_the_total(ue, run):
    with run.Progress("复制", 10.0, True) as bar:
        for work in (4.0, 4.0, 4.0, 1.0, -3.0):
            bar.step(work, f"step {work}")
        advanced = bar._done
    assert advanced == 10.0
    window, = ue.slow_task_windows()
    assert window["title"] == "复制" and window["cancel_button"] and window["closed"]
    assert window["frames"] == ["step 4.0", "step 4.0", "step 4.0", "step 1.0", "step -3.0"]
    assert bar._task is None


@pytest.mark.parametrize("total", [0, -5.0, None])
def test_unknown_totals_only_change_the_text(ue, run, total):
    bar = run.Progress("未知", total)
    assert bar._total == 0.0
    bar.step(3.0, "a")
    assert bar._done == 0.0
    bar._close()
    assert ue.slow_task_windows()[0]["frames"] == ["a"]


def test_closing_twice_and_errors_inside_the_scope(ue, run):
    with pytest.raises(ZeroDivisionError):
        with run.Progress("出错", 2.0) as bar:
            bar._close()
            1 / 0
    assert len(ue.slow_task_windows()) == 1 and ue.slow_task_windows()[0]["closed"]


def test_scripted_cancel_is_reported_and_only_with_a_cancel_button(ue, run):
    ue.cancel_slow_task(at_frame=2)
    with run.Progress("不可取消", 3.0, False) as bar:
        bar.step(1.0, "1")
        bar.step(1.0, "2")
        assert not bar.cancelled()
    with run.Progress("可取消", 3.0, True) as bar:
        bar.step(1.0, "1")
        assert not bar.cancelled()
        bar.step(1.0, "2")
        assert bar.cancelled()
    assert [w["cancel_pressed"] for w in ue.slow_task_windows()] == [False, True]


def test_unattended_progress_writes_one_line_and_never_cancels(ue, run):
    ue.set_unattended(True)
    ue.cancel_slow_task(at_frame=1)
    with run.Progress("解压发布包（3 个文件）", 3.0, True) as bar:
        bar.step(1.0, "x")
        assert not bar.cancelled() and bar._task is None
    assert ue.slow_task_windows() == []
    assert PREFIX + "当前是无人值守/脚本模式，不弹进度条: 解压发布包（3 个文件）" in python_lines(ue)


def test_a_failing_slow_task_falls_back_to_the_log(ue, run, monkeypatch):
    import unreal

    class Broken:
        def __init__(self, *args):
            raise RuntimeError("no slate")

    monkeypatch.setattr(unreal, "ScopedSlowTask", Broken)
    with run.Progress("下载", 5.0, True) as bar:
        bar.step(1.0, "x")
        assert not bar.cancelled()
    assert PREFIX + "进度条不可用，改为只写日志: no slate" in python_lines(ue, "Error")


def test_delay_chooses_delayed_or_immediate_dialog(ue, run, monkeypatch):
    import unreal

    calls = []
    real = unreal.ScopedSlowTask

    class Spy(real):
        def make_dialog(self, *args):
            calls.append(("make_dialog", args))
            return super().make_dialog(*args)

        def make_dialog_delayed(self, *args):
            calls.append(("make_dialog_delayed", args))
            return super().make_dialog_delayed(*args)

    monkeypatch.setattr(unreal, "ScopedSlowTask", Spy)
    run.Progress("a", 1.0, True)._close()
    run.Progress("b", 1.0, False, 0)._close()
    assert calls == [("make_dialog_delayed", (0.25, True)), ("make_dialog", (False,))]


def test_alert_and_confirm(ue, run):
    ue.answer_message("OK")
    run.alert("坏了", True)
    ue.answer_message("OK")
    run.alert("好了")
    ue.answer_message("YES")
    assert run.confirm("是否更新") is True
    ue.answer_message("NO")
    assert run.confirm("是否更新") is False
    boxes = [(b["title"], b["message"], b["type"], b["category"]) for b in ue.message_boxes()]
    assert boxes == [("青石鹤插件更新", "坏了", "OK", "ERROR"), ("青石鹤插件更新", "好了", "OK", "INFO"),
                     ("青石鹤插件更新", "是否更新", "YES_NO", "INFO"), ("青石鹤插件更新", "是否更新", "YES_NO", "INFO")]
    assert PREFIX + "坏了" in python_lines(ue, "Error")
    assert PREFIX + "好了" in python_lines(ue)
    assert not [line for line in python_lines(ue) if "是否更新" in line]


def test_unattended_boxes_are_still_shown_and_the_editor_answers_with_the_default(ue, run):
    ue.set_unattended(True)
    assert run.confirm("是否更新") is False
    run.alert("已是最新版本")
    assert [text for (category, _, text) in ue.log_lines(0) if category == "LogMessageDialog"] == [
        "Message dialog closed, result: No, title: 青石鹤插件更新, text: 是否更新",
        "Message dialog closed, result: No, title: 青石鹤插件更新, text: 已是最新版本"]
    assert PREFIX + "已是最新版本" in python_lines(ue)
