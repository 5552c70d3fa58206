"""Array, Map, Set, Name and Text, and their conversions."""
import pytest


def test_array_is_a_typed_list(unreal):
    items = unreal.Array(str)
    items.append("a")
    items.extend(["b", "c"])
    assert len(items) == 3 and items[1] == "b" and list(items) == ["a", "b", "c"]
    assert items == ["a", "b", "c"]
    with pytest.raises(TypeError, match="expected str, got int"):
        items.append(1)
    assert unreal.PyTestLibrary.join_strings(items, "+") == "a+b+c"


@pytest.mark.parametrize("value", [["x", "y"], ("x", "y")])
def test_lists_and_tuples_are_accepted_for_arrays(unreal, value):
    assert unreal.PyTestLibrary.join_strings(value, "/") == "x/y"


def test_array_results_hold_names(unreal):
    names = unreal.PyTestLibrary.get_layer_names()
    assert isinstance(names, unreal.Array)
    assert all(isinstance(name, unreal.Name) for name in names)
    assert names == ["Walls", "灯光"]
    assert [str(name) for name in names] == ["Walls", "灯光"]
    assert "{}.fbx".format(names[1]) == "灯光.fbx"


def test_map_keys_are_case_insensitive_as_in_the_native_map(unreal):
    lib = unreal.PyTestLibrary
    assert lib.count_options({"ascii": True, "ASCII": False}) == 1
    assert lib.get_option({"Binary": True}, "BINARY") is True
    record = unreal.PyTestRecord(option_values={"Embed": True, "embed": False, "Other": True})
    assert len(record.option_values) == 2
    assert record.option_values["EMBED"] is False
    assert "other" in record.option_values


def test_map_is_typed(unreal):
    options = unreal.Map(str, bool)
    options["a"] = True
    assert dict(options) == {"a": True}
    with pytest.raises(TypeError):
        options[1] = True
    with pytest.raises(TypeError):
        options["b"] = "yes"
    assert unreal.PyTestLibrary.count_options(options) == 1


def test_set_is_typed(unreal):
    values = unreal.Set(int)
    values.add(3)
    values.update([3, 4])
    assert values == {3, 4}
    with pytest.raises(TypeError):
        values.add("x")


def test_name_compares_without_case_and_hashes_alike(unreal):
    name = unreal.Name("Walls")
    assert name == unreal.Name("WALLS") and name == "walls" and name != "floors"
    assert hash(name) == hash(unreal.Name("wAlLs"))
    assert {unreal.Name("a"): 1}[unreal.Name("A")] == 1
    assert str(name) == "Walls"
    assert str(unreal.Name("")) == "None" and unreal.Name("").is_none()


def test_names_and_strings_convert_into_name_properties(unreal):
    record = unreal.PyTestRecord(layer_name="灯光")
    assert isinstance(record.layer_name, unreal.Name) and str(record.layer_name) == "灯光"
    record.layer_name = unreal.Name("Walls")
    assert record.layer_name == "walls"


def test_text_holds_its_string(unreal):
    text = unreal.Text("提示")
    assert str(text) == "提示" and text == "提示"
