import sys

import pytest

from conftest import python_lines


def test_unreal_is_a_module_in_sys_modules(ue):
    import unreal

    assert sys.modules["unreal"] is unreal
    assert callable(unreal.log)


@pytest.mark.parametrize("function, verbosity", [
    ("log", "Log"),
    ("log_warning", "Warning"),
    ("log_error", "Error"),
])
def test_log_functions_write_lines_under_log_python(ue, function, verbosity):
    import unreal

    mark = ue.log_mark()
    getattr(unreal, function)("第一行 one\nsecond")
    getattr(unreal, function)(42)
    assert ue.log_lines(mark) == [
        ("LogPython", verbosity, "第一行 one"),
        ("LogPython", verbosity, "second"),
        ("LogPython", verbosity, "42"),
    ]


@pytest.mark.parametrize("function", ["log", "log_warning", "log_error"])
def test_log_functions_take_exactly_one_argument(ue, function):
    import unreal

    with pytest.raises(TypeError, match=function):
        getattr(unreal, function)()
    with pytest.raises(TypeError, match=function):
        getattr(unreal, function)("a", "b")


def test_log_of_an_object_whose_str_raises_propagates_the_error(ue):
    import unreal

    class Unprintable:
        def __str__(self):
            raise ValueError("no text")

    mark = ue.log_mark()
    with pytest.raises(ValueError, match="no text"):
        unreal.log(Unprintable())
    assert python_lines(ue, mark) == []


def test_log_flush_takes_no_arguments(ue):
    import unreal

    assert unreal.log_flush() is None
    with pytest.raises(TypeError, match="log_flush"):
        unreal.log_flush(1)


def test_print_is_not_redirected_when_the_editor_joins_a_running_interpreter(ue, capsys):
    mark = ue.log_mark()
    print("to pytest's stdout")
    assert "to pytest's stdout" in capsys.readouterr().out
    assert python_lines(ue, mark) == []
