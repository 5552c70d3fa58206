"""Bad calls raise Python errors that name the function (or type) and the parameter; none crashes."""
import pytest

LIB = "PyTestLibrary"


def _bad_calls(unreal):
    lib = unreal.PyTestLibrary
    record = unreal.PyTestRecord()
    return [
        (lambda: lib.register_context_menu_entry(1, "b", "c", "d"), TypeError, [f"{LIB}.register_context_menu_entry", "'label'", "str", "int"]),
        (lambda: lib.register_context_menu_entry("a", None, "c", "d"), TypeError, ["register_context_menu_entry", "'python_command'", "None"]),
        (lambda: lib.register_context_menu_entry("a", "b", "c"), TypeError, ["register_context_menu_entry", "icon_name"]),
        (lambda: lib.register_context_menu_entry("a", "b", "c", "d", "e", "f"), TypeError, ["register_context_menu_entry", "at most 5"]),
        (lambda: lib.register_context_menu_entry("a", "b", "c", "d", label="x"), TypeError, ["register_context_menu_entry", "label"]),
        (lambda: lib.register_context_menu_entry("a", "b", "c", "d", colour="x"), TypeError, ["register_context_menu_entry", "colour"]),
        (lambda: lib.store_record(None), TypeError, [f"{LIB}.store_record", "'in_args'", "PyTestRecord"]),
        (lambda: lib.store_record(unreal.PyTestInner()), TypeError, ["store_record", "'in_args'", "PyTestInner"]),
        (lambda: lib.count_options({1: True}), TypeError, ["count_options", "'options'", "key"]),
        (lambda: lib.count_options({"a": "yes"}), TypeError, ["count_options", "'options'", "bool"]),
        (lambda: lib.count_options(["a"]), TypeError, ["count_options", "'options'", "list"]),
        (lambda: lib.join_strings("abc", ","), TypeError, ["join_strings", "'items'"]),
        (lambda: lib.join_strings(["a", 2], ","), TypeError, ["join_strings", "'items'[1]", "int"]),
        (lambda: lib.echo_byte(256), OverflowError, ["echo_byte", "'value'", "256"]),
        (lambda: lib.echo_byte(-1), OverflowError, ["echo_byte", "'value'"]),
        (lambda: lib.echo_byte(1.5), TypeError, ["echo_byte", "'value'", "float"]),
        (lambda: lib.next_color(17), ValueError, ["next_color", "'color'", "17"]),
        (lambda: lib.next_color("RED"), TypeError, ["next_color", "'color'", "str"]),
        (lambda: lib.get_object_name(5), TypeError, ["get_object_name", "'object'", "int"]),
        (lambda: lib.describe_defaults(count=2 ** 31), OverflowError, ["describe_defaults", "'count'"]),
        (lambda: unreal.PyTestObject.add_to_counter(record, 1), TypeError, ["PyTestObject.add_to_counter", "PyTestRecord"]),
        (lambda: unreal.PyTestRecord(label=5), TypeError, ["PyTestRecord", "'label'", "int"]),
        (lambda: unreal.PyTestRecord(no_such_field=1), TypeError, ["PyTestRecord", "no_such_field"]),
        (lambda: setattr(record, "small_value", 300), OverflowError, ["PyTestRecord.small_value", "300"]),
        (lambda: setattr(record, "label", None), TypeError, ["PyTestRecord.label", "None"]),
        (lambda: setattr(record, "color", unreal.PyTestColor), TypeError, ["PyTestRecord.color"]),
        (lambda: record.get_editor_property("no_such"), AttributeError, ["PyTestRecord.get_editor_property", "no_such"]),
        (lambda: record.set_editor_property("no_such", 1), AttributeError, ["PyTestRecord.set_editor_property", "no_such"]),
        (lambda: unreal.PyTestObject().get_editor_property("missing"), AttributeError, ["PyTestObject.get_editor_property", "missing"]),
        (lambda: unreal.PyTestObject().set_editor_property("counter", "many"), TypeError, ["PyTestObject.set_editor_property", "'counter'", "str"]),
        (lambda: unreal.get_default_object(int), TypeError, ["get_default_object", "int"]),
        (lambda: unreal.Array(str).extend([1]), TypeError, ["Array.extend", "int"]),
    ]


def test_bad_calls_raise_named_errors(unreal):
    failures = []
    for index, (call, error, fragments) in enumerate(_bad_calls(unreal)):
        try:
            call()
        except error as raised:
            message = str(raised)
            missing = [fragment for fragment in fragments if fragment not in message]
            if missing:
                failures.append(f"case {index}: {message!r} lacks {missing}")
        except Exception as raised:  # a wrong exception type is a failure too
            failures.append(f"case {index}: raised {type(raised).__name__}: {raised}")
        else:
            failures.append(f"case {index}: raised nothing")
    assert not failures, "\n".join(failures)


def test_the_process_survives_and_state_is_unchanged_after_errors(unreal):
    lib = unreal.PyTestLibrary
    lib.register_context_menu_entry("ok", "ok", "ok", "ok")
    with pytest.raises(TypeError):
        lib.register_context_menu_entry("bad", "bad", "bad", 4)
    assert lib.get_last_registration() == "ok|ok|ok|ok|"
    record = unreal.PyTestRecord(option_keys=["kept"])
    with pytest.raises(TypeError):
        record.option_keys = ["a", 1]
    assert list(record.option_keys) == ["kept"]
