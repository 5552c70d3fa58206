import os

import pytest

import ue_automation
from standin_projects import booted_project

DIALOG_TEST_PLUGIN = os.environ.get("UE_DIALOG_TEST_PLUGIN", "")


@pytest.fixture(scope="session")
def editor(tmp_path_factory):
    yield from booted_project(tmp_path_factory, "ModalProject", ("PythonScriptPlugin", "DialogTestPlugin"), [DIALOG_TEST_PLUGIN])


@pytest.fixture
def ue(editor):
    ue_automation.reset()
    yield ue_automation
    # A callback's exception that a test did not look at fails it.
    errors = ue_automation.modal_errors(clear=True)
    if errors:
        raise errors[0]


@pytest.fixture
def dialog(ue):
    import unreal
    return unreal.DialogTestLibrary


@pytest.fixture
def run_dialog(ue, dialog):
    """Opens the test dialog with `act(window)` as the user inside it; returns (result, events, what act returned)."""
    def run(act, initial_text="C:/Out"):
        returned = []
        ue.on_modal_window(lambda window: returned.append(act(window)))
        result = dialog.show_test_dialog("Export", initial_text)
        return result, list(dialog.get_dialog_events()), returned[0] if returned else None
    return run


def widget_with_text(ue, window, widget_type, text):
    """The widget of that type holding (or being) the text."""
    for widget in ue.find_widgets(type=widget_type, root=window):
        if ue.widget(widget)["text"] == text or text in [ue.widget(child)["text"] for child in ue.widget(widget)["children"]]:
            return widget
    raise LookupError(f"no {widget_type} reads {text!r}")
