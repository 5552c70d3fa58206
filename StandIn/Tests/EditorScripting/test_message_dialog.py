"""unreal.EditorDialog.show_message answered by the scripted user, in positional and keyword forms."""
import pytest


def test_keyword_form_returns_the_scripted_answer_and_records_the_box(ue, unreal):
    ue.answer_message(unreal.AppReturnType.OK)
    answer = unreal.EditorDialog.show_message(
        title="Confirmation Dialog", message="是否重启项目并保存所有未保存资产?", message_type=unreal.AppMsgType.OK_CANCEL)
    assert answer == unreal.AppReturnType.OK
    assert ue.message_boxes() == [{
        "title": "Confirmation Dialog", "message": "是否重启项目并保存所有未保存资产?",
        "type": "OK_CANCEL", "category": "WARNING", "answer": "OK"}]


def test_positional_form_with_category(ue, unreal):
    ue.answer_message("CANCEL")
    answer = unreal.EditorDialog.show_message("标题", "第一行\n第二行", unreal.AppMsgType.YES_NO_CANCEL,
                                              unreal.AppReturnType.NO, unreal.AppMsgCategory.INFO)
    assert answer == unreal.AppReturnType.CANCEL
    box, = ue.message_boxes()
    assert (box["title"], box["message"], box["type"], box["category"]) == ("标题", "第一行\n第二行", "YES_NO_CANCEL", "INFO")


@pytest.mark.parametrize("category, name", [("WARNING", "WARNING"), ("ERROR", "ERROR"), ("SUCCESS", "SUCCESS"), ("INFO", "INFO")])
def test_every_category_is_recorded(ue, unreal, category, name):
    ue.answer_message(unreal.AppReturnType.OK)
    unreal.EditorDialog.show_message("t", "m", unreal.AppMsgType.OK, message_category=getattr(unreal.AppMsgCategory, category))
    assert ue.message_boxes()[0]["category"] == name


def test_answers_are_used_in_order_then_the_box_closes_without_a_choice(ue, unreal):
    ue.answer_message(unreal.AppReturnType.YES)
    ue.answer_message(1 + 3)  # CANCEL by value
    results = [unreal.EditorDialog.show_message("t", str(i), unreal.AppMsgType.YES_NO_CANCEL) for i in range(3)]
    assert results == [unreal.AppReturnType.YES, unreal.AppReturnType.CANCEL, unreal.AppReturnType.CANCEL]
    assert ue.pending_message_answers() == 0
    # Nobody answers: OK for an OK box, NO for a yes/no box.
    assert unreal.EditorDialog.show_message("t", "m", unreal.AppMsgType.OK) == unreal.AppReturnType.OK
    assert unreal.EditorDialog.show_message("t", "m", unreal.AppMsgType.YES_NO) == unreal.AppReturnType.NO
    assert [box["answer"] for box in ue.message_boxes()] == ["YES", "CANCEL", "CANCEL", "OK", "NO"]


def test_handler_sees_the_box_and_chooses(ue, unreal):
    seen = []

    def handler(title, message, message_type, category):
        seen.append((title, message, message_type, category))
        return unreal.AppReturnType.RETRY if message_type == "CANCEL_RETRY_CONTINUE" else "ok"

    ue.set_message_handler(handler)
    assert unreal.EditorDialog.show_message("重试", "再来", unreal.AppMsgType.CANCEL_RETRY_CONTINUE) == unreal.AppReturnType.RETRY
    assert unreal.EditorDialog.show_message("好", "x", unreal.AppMsgType.OK_CANCEL) == unreal.AppReturnType.OK
    assert seen == [("重试", "再来", "CANCEL_RETRY_CONTINUE", "WARNING"), ("好", "x", "OK_CANCEL", "WARNING")]


def test_default_answer_applies_when_nothing_is_queued(ue, unreal):
    ue.set_default_message_answer(unreal.AppReturnType.YES_ALL)
    assert unreal.EditorDialog.show_message("t", "m", unreal.AppMsgType.YES_NO_YES_ALL) == unreal.AppReturnType.YES_ALL


def test_unattended_returns_the_default_value_without_asking(ue, unreal):
    ue.answer_message(unreal.AppReturnType.OK)
    ue.set_unattended(True)
    assert unreal.EditorDialog.show_message("t", "m", unreal.AppMsgType.OK_CANCEL, unreal.AppReturnType.RETRY) == unreal.AppReturnType.RETRY
    assert unreal.EditorDialog.show_message("t", "m", unreal.AppMsgType.OK_CANCEL) == unreal.AppReturnType.NO
    assert ue.message_boxes() == []
    assert ue.pending_message_answers() == 1


def test_reset_forgets_answers_records_and_handler(ue, unreal):
    ue.answer_message("YES")
    ue.set_message_handler(lambda *args: "YES")
    unreal.EditorDialog.show_message("t", "m", unreal.AppMsgType.YES_NO)
    ue.reset()
    assert ue.message_boxes() == [] and ue.pending_message_answers() == 0
    assert unreal.EditorDialog.show_message("t", "m", unreal.AppMsgType.YES_NO) == unreal.AppReturnType.NO


@pytest.mark.parametrize("call, error", [
    (lambda ue: ue.answer_message("MAYBE"), ValueError),
    (lambda ue: ue.answer_message(99), ValueError),
    (lambda ue: ue.answer_message(1.5), TypeError),
    (lambda ue: ue.set_message_handler(42), TypeError),
    (lambda ue: ue.answer_save_dialog("perhaps"), ValueError),
    (lambda ue: ue.answer_save_dialog(1), TypeError),
])
def test_bad_automation_input_raises_python_errors(ue, call, error):
    with pytest.raises(error) as info:
        call(ue)
    assert "answer" in str(info.value) or "handler" in str(info.value) or "choice" in str(info.value)


def test_enums_have_the_engine_members(unreal):
    assert [unreal.AppMsgType.OK, unreal.AppMsgType.YES_NO, unreal.AppMsgType.OK_CANCEL] == [0, 1, 2]
    assert (unreal.AppReturnType.NO, unreal.AppReturnType.YES, unreal.AppReturnType.CANCEL, unreal.AppReturnType.OK) == (0, 1, 4, 5)
    assert [unreal.AppMsgCategory.WARNING, unreal.AppMsgCategory.ERROR, unreal.AppMsgCategory.SUCCESS, unreal.AppMsgCategory.INFO] == [0, 1, 2, 3]
