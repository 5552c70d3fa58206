"""Reflected structs: construction, attribute access, copies across calls, editor properties."""
import pytest


def test_default_construction_uses_the_native_defaults(unreal):
    record = unreal.PyTestRecord()
    assert record.accepted is False
    assert record.label == ""
    assert list(record.option_keys) == []
    assert dict(record.option_values) == {}
    assert record.color is unreal.PyTestColor.RED
    assert record.read_only_count == 7
    assert record.ratio == pytest.approx(0.5)
    assert record.inner.count == 0


def test_construction_by_keyword(unreal):
    record = unreal.PyTestRecord(label="x", accepted=True, option_keys=["a", "b"],
                                 option_values={"a": True}, color=unreal.PyTestColor.OK_CANCEL,
                                 inner=unreal.PyTestInner(count=4, note="n"), layer_count=9)
    assert (record.label, record.accepted, list(record.option_keys)) == ("x", True, ["a", "b"])
    assert record.option_values["a"] is True
    assert record.color == unreal.PyTestColor.OK_CANCEL
    assert (record.inner.count, record.inner.note, record.layer_count) == (4, "n", 9)


def test_construction_by_position_follows_property_order(unreal):
    record = unreal.PyTestRecord(True, "label", ["k"])
    assert (record.accepted, record.label, list(record.option_keys)) == (True, "label", ["k"])
    inner = unreal.PyTestInner(3, "three")
    assert (inner.count, inner.note) == (3, "three")


def test_arguments_are_copied_in_and_results_copied_out(unreal):
    lib = unreal.PyTestLibrary
    record = unreal.PyTestRecord(label="before", option_keys=["a"])
    record.inner.count = 1
    result = lib.store_record(record)
    assert (result.label, result.accepted, list(result.option_keys), result.inner.count) == ("before!", True, ["a", "added"], 2)
    # The argument itself is untouched by the native change to the copy it returned.
    assert (record.label, record.accepted, list(record.option_keys)) == ("before", False, ["a"])
    # Changing Python objects afterwards changes neither the stored native value nor each other.
    record.label = "after"
    record.option_keys.append("late")
    result.label = "changed"
    stored = lib.get_stored_record()
    assert (stored.label, list(stored.option_keys)) == ("before", ["a"])
    assert lib.get_stored_record() is not stored
    stored.label = "local"
    assert lib.get_stored_record().label == "before"


def test_nested_struct_and_container_attributes_refer_to_their_owner(unreal):
    record = unreal.PyTestRecord()
    record.inner.count = 5
    record.option_keys.append("x")
    record.option_values["K"] = True
    assert record.inner.count == 5
    assert list(record.option_keys) == ["x"]
    assert record.option_values["k"] is True


def test_copy_is_independent(unreal):
    record = unreal.PyTestRecord(label="a", option_keys=["1"])
    duplicate = record.copy()
    duplicate.label = "b"
    duplicate.option_keys.append("2")
    assert (record.label, list(record.option_keys)) == ("a", ["1"])
    assert (duplicate.label, list(duplicate.option_keys)) == ("b", ["1", "2"])
    assert record == unreal.PyTestRecord(label="a", option_keys=["1"])
    assert record != duplicate


def test_repr_follows_the_engine_form(unreal):
    text = repr(unreal.PyTestInner(count=2, note="n"))
    assert text.startswith("<Struct 'PyTestInner' (0x")
    assert text.endswith("{count: 2, note: 'n'}>")


def test_get_and_set_editor_property(unreal):
    record = unreal.PyTestRecord()
    record.set_editor_property("label", "via set")
    assert record.get_editor_property("label") == "via set"
    record.set_editor_property("bAccepted", True)
    assert record.get_editor_property("accepted") is True
    assert record.get_editor_property("bAccepted") is True


def test_read_only_property_refuses_writes(unreal):
    record = unreal.PyTestRecord()
    with pytest.raises(AttributeError, match="PyTestRecord.*read_only_count"):
        record.read_only_count = 1
    with pytest.raises(AttributeError, match="read_only_count"):
        record.set_editor_property("read_only_count", 1)
    assert record.read_only_count == 7


def test_unknown_attributes_cannot_be_set(unreal):
    record = unreal.PyTestRecord()
    with pytest.raises(AttributeError):
        record.b_accepted = True
