"""Reflected objects: identity, the class hierarchy, the Object methods and module helpers."""
import re

import pytest


def test_one_wrapper_per_object(unreal):
    shared = unreal.PyTestLibrary.get_shared_object()
    assert shared is unreal.PyTestLibrary.get_shared_object()
    assert shared.get_self() is shared
    obj = unreal.PyTestObject()
    assert obj.get_self() is obj and obj is not shared


def test_hierarchy_mirrors_the_reflected_classes(unreal):
    assert issubclass(unreal.PyTestDerivedObject, unreal.PyTestObject)
    assert issubclass(unreal.PyTestObject, unreal.Object)
    derived = unreal.PyTestDerivedObject()
    assert isinstance(derived, unreal.PyTestObject) and isinstance(derived, unreal.Object)
    assert not isinstance(unreal.PyTestObject(), unreal.PyTestDerivedObject)
    assert derived.add_to_counter(2) == 2


def test_object_methods(unreal):
    obj = unreal.PyTestObject(name="NamedForTest")
    assert obj.get_name() == "NamedForTest"
    assert obj.get_fname() == unreal.Name("NamedForTest")
    assert obj.get_path_name().endswith(".NamedForTest")
    assert obj.get_full_name() == "PyTestObject " + obj.get_path_name()
    assert obj.get_class() is unreal.PyTestObject.static_class()
    assert obj.get_class().get_name() == "PyTestObject"
    assert obj.get_outer() is not None
    assert isinstance(obj.modify(), bool)


def test_repr_follows_the_engine_form(unreal):
    obj = unreal.PyTestObject(name="ReprTarget")
    assert re.fullmatch(r"<Object '.*\.ReprTarget' \(0x[0-9a-fA-F]+\) Class 'PyTestObject'>", repr(obj))


def test_default_object(unreal):
    default = unreal.PyTestObject.get_default_object()
    assert default is unreal.get_default_object(unreal.PyTestObject)
    assert default.get_name().startswith("Default__")
    assert default.tag == "fixed"


def test_find_object_returns_the_same_wrapper(unreal):
    obj = unreal.PyTestObject(name="FindMe")
    assert unreal.find_object(None, obj.get_path_name()) is obj
    assert unreal.find_object(None, "/Engine/Transient.NoSuchObjectAnywhere") is None


def test_cast(unreal):
    derived = unreal.PyTestDerivedObject()
    assert unreal.PyTestObject.cast(derived) is derived
    with pytest.raises(TypeError, match="PyTestDerivedObject"):
        unreal.PyTestDerivedObject.cast(unreal.PyTestObject())


def test_object_properties_and_editor_properties(unreal):
    obj = unreal.PyTestObject()
    obj.counter = 3
    assert obj.get_editor_property("counter") == 3
    obj.set_editor_property("Counter", 4)
    assert obj.counter == 4
    obj.items.append("a")
    assert list(obj.get_editor_property("items")) == ["a"]
    with pytest.raises(AttributeError, match="tag"):
        obj.tag = "changed"


def test_objects_pass_into_functions(unreal):
    obj = unreal.PyTestObject(name="Passed")
    assert unreal.PyTestLibrary.get_object_name(obj) == "Passed"
    assert unreal.PyTestLibrary.get_object_name(None) == "None"


def test_enum_entries_behave_like_ints(unreal):
    color = unreal.PyTestColor
    assert color.OK_CANCEL == 2 and color.OK_CANCEL != color.RED
    assert color.RED < color.AUTO_COMPLETION
    assert int(color.RTF_RGBA8) == 3
    assert color(3) is color.RTF_RGBA8
    assert isinstance(color.RED, unreal.EnumBase)
    assert {color.RED: "r"}[color.RED] == "r"
