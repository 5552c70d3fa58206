"""unreal.SystemLibrary.print_string: the log line and the message kept on the screen."""
import pytest


def test_defaults_print_to_screen_and_log(ue, unreal):
    mark = ue.log_mark()
    unreal.SystemLibrary.print_string(None)
    message, = ue.screen_messages()
    assert (message["text"], message["duration"], message["key"]) == ("Hello", 2.0, None)
    assert message["color"] == pytest.approx((0.0, 0.66, 1.0, 1.0))
    assert ("LogBlueprintUserMessages", "Log", "Hello") in ue.log_lines(mark)


def test_positional_call_with_a_key_replaces_the_message_of_that_key_in_place(ue, unreal):
    red = unreal.LinearColor(1.0, 0.1, 0.1, 1.0)
    mark = ue.log_mark()
    unreal.SystemLibrary.print_string(None, "第一条", True, False, red, 5.0, "msg")
    unreal.SystemLibrary.print_string(None, "无键", True, False, red, 1.0)
    unreal.SystemLibrary.print_string(None, "第二条", True, False, red, 3.0, "msg")
    messages = ue.screen_messages()
    assert [(m["text"], m["key"], m["duration"]) for m in messages] == [("第二条", "msg", 3.0), ("无键", None, 1.0)]
    assert messages[0]["color"] == pytest.approx((1.0, 0.1, 0.1, 1.0))
    # Not printed to the log: Verbose, below the category's Log verbosity.
    assert [line for line in ue.log_lines(mark) if line[0] == "LogBlueprintUserMessages"] == []


def test_log_only_shows_nothing_on_screen_and_reset_clears_the_screen(ue, unreal):
    unreal.SystemLibrary.print_string(None, "只写日志", print_to_screen=False)
    assert ue.screen_messages() == []
    unreal.SystemLibrary.print_string(None, "屏幕")
    ue.reset()
    assert ue.screen_messages() == []
