"""unreal.ScopedSlowTask through the editor's feedback context: the progress window, its frames and a
scripted press of its Cancel button; the engine version text."""
import pytest


def test_window_frames_and_close(ue, unreal):
    with unreal.ScopedSlowTask(3.0, "Importing") as task:
        task.make_dialog(True)
        task.enter_progress_frame(1.0, "first")
        task.enter_progress_frame(desc="second")
        assert task.should_cancel() is False
    window, = ue.slow_task_windows()
    assert window == {"title": "Importing", "cancel_button": True, "frames": ["first", "second"],
                      "cancel_pressed": False, "closed": True}


def test_no_window_without_a_dialog_and_nested_tasks_share_one(ue, unreal):
    with unreal.ScopedSlowTask(1.0, "quiet") as task:
        task.enter_progress_frame(1.0, "x")
    assert ue.slow_task_windows() == []
    with unreal.ScopedSlowTask(2.0, "outer") as outer:
        outer.make_dialog_delayed(0.25, False)
        with unreal.ScopedSlowTask(1.0, "inner") as inner:
            inner.make_dialog()
            inner.enter_progress_frame(1.0, "inner frame")
    window, = ue.slow_task_windows()
    assert (window["title"], window["frames"], window["closed"]) == ("outer", ["inner frame"], True)


def test_scripted_cancel_needs_the_cancel_button(ue, unreal):
    ue.cancel_slow_task(at_frame=2, title="Copy")
    with unreal.ScopedSlowTask(5.0, "Copy without cancel") as task:
        task.make_dialog(False)
        for _ in range(3):
            task.enter_progress_frame()
        assert not task.should_cancel()
    with unreal.ScopedSlowTask(5.0, "Copy files") as task:
        task.make_dialog(can_cancel=True)
        task.enter_progress_frame()
        assert not task.should_cancel()
        task.enter_progress_frame()
        assert task.should_cancel()
    assert ue.pending_slow_task_cancels() == 0
    with pytest.raises(ValueError):
        ue.cancel_slow_task(at_frame=0)


def test_constructor_arguments(unreal):
    with pytest.raises(TypeError):
        unreal.ScopedSlowTask()
    with pytest.raises(TypeError):
        unreal.ScopedSlowTask("many")
    with unreal.ScopedSlowTask(1.0, "x", False) as task:
        task.make_dialog(True)
        assert task.should_cancel() is False


def test_engine_version_text(unreal):
    assert unreal.SystemLibrary.get_engine_version() == "5.5.0-0+++UE5+Release-5.5"
