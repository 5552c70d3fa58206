"""Docstrings come from the reflected comments."""


def test_type_docstrings(unreal):
    assert unreal.PyTestLibrary.__doc__ == "测试用的函数库。\n第二行。"
    assert unreal.PyTestRecord.__doc__ == "一条测试记录。\n第二行说明。"
    assert unreal.PyTestColor.__doc__ == "测试用的颜色。"
    assert unreal.PyTestObject.__doc__ == "测试用的对象。"


def test_function_docstring_has_signature_text_and_parameters(unreal):
    doc = unreal.PyTestLibrary.register_context_menu_entry.__doc__
    lines = doc.splitlines()
    assert lines[0].startswith("PyTestLibrary.register_context_menu_entry(label, python_command, tool_tip, icon_name, sub_menu=")
    assert lines[0].endswith(") -> None")
    assert lines[1] == "注册 / 覆盖一条条目。"
    assert "label (str): 菜单文字" in doc
    assert "sub_menu (str): 子菜单名" in doc
    assert "@param" not in doc


def test_function_docstring_names_outputs(unreal):
    doc = unreal.PyTestLibrary.split_name.__doc__
    assert doc.splitlines()[0] == "PyTestLibrary.split_name(full_name, separator='.') -> (str, str) or None"
    assert "Splits at the first separator; false when there is none." in doc


def test_property_docstrings(unreal):
    assert unreal.PyTestRecord.accepted.__doc__ == "(bool):  [Read-Write] true = 接受；false = 取消。"
    assert unreal.PyTestRecord.read_only_count.__doc__ == "(int32):  [Read-Only] Set natively only."
    assert unreal.PyTestRecord.option_keys.__doc__.startswith("(Array[str]):")
