"""Calling reflected functions: positional, keyword and default arguments, out parameters."""
import pytest


def test_static_call_positional_uses_default_for_the_rest(unreal):
    lib = unreal.PyTestLibrary
    assert lib.register_context_menu_entry("Label", "print(1)", "Tip", "Icon") is None
    assert lib.get_last_registration() == "Label|print(1)|Tip|Icon|"


def test_static_call_by_keyword(unreal):
    lib = unreal.PyTestLibrary
    lib.register_context_menu_entry(sub_menu="图层操作", icon_name="Style.Common", tool_tip="提示",
                                      python_command="import a; a.b()", label="删除空图层")
    assert lib.get_last_registration() == "删除空图层|import a; a.b()|提示|Style.Common|图层操作"


def test_static_call_mixes_positional_and_keyword(unreal):
    lib = unreal.PyTestLibrary
    lib.register_context_menu_entry("A", "B", icon_name="D", tool_tip="C")
    assert lib.get_last_registration() == "A|B|C|D|"


def test_static_function_is_callable_on_an_instance(unreal):
    unreal.PyTestLibrary.register_context_menu_entry("I", "J", "K", "L", "M")
    assert unreal.PyTestLibrary().get_last_registration() == "I|J|K|L|M"


def test_defaults_of_every_kind(unreal):
    lib = unreal.PyTestLibrary
    assert lib.describe_defaults() == "3|1.50|1|1|None|默认"
    assert lib.describe_defaults(5, enabled=False) == "5|1.50|0|1|None|默认"
    assert lib.describe_defaults(color=unreal.PyTestColor.RTF_RGBA8, tag="Walls", text="x", scale=2) == "3|2.00|1|3|Walls|x"


def test_return_value_then_out_parameters(unreal):
    lib = unreal.PyTestLibrary
    # A bool result beside out parameters decides between the outputs and None.
    assert lib.split_name("Layer.Walls") == ("Layer", "Walls")
    assert lib.split_name("a-b", separator="-") == ("a", "b")
    assert lib.split_name("nothing") is None


def test_out_parameters_are_not_inputs(unreal):
    with pytest.raises(TypeError, match="out_left"):
        unreal.PyTestLibrary.split_name("a.b", out_left="x")


def test_member_function_with_default(unreal):
    obj = unreal.PyTestObject()
    assert obj.add_to_counter(5) == 5
    assert obj.add_to_counter() == 6
    assert unreal.PyTestObject.add_to_counter(obj, delta=4) == 10
    assert obj.counter == 10


def test_enum_results_are_entries(unreal):
    result = unreal.PyTestLibrary.next_color(unreal.PyTestColor.RED)
    assert result is unreal.PyTestColor.AUTO_COMPLETION
    assert unreal.PyTestLibrary.next_color(2) is unreal.PyTestColor.RTF_RGBA8


def test_chinese_and_astral_text_round_trips_exactly(unreal):
    parts = ["青石鹤", "图层操作", "𝄞 music", "mixed ascii"]
    assert unreal.PyTestLibrary.join_strings(parts, "，") == "，".join(parts)
    record = unreal.PyTestRecord(label="「恢复默认」用的输出目录")
    assert record.label == "「恢复默认」用的输出目录"
    assert unreal.PyTestLibrary.store_record(record).label == "「恢复默认」用的输出目录!"


def test_byte_values_round_trip(unreal):
    assert unreal.PyTestLibrary.echo_byte(255) == 255
    assert unreal.PyTestLibrary.echo_byte(0) == 0
