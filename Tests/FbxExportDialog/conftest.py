"""The sample project in an editor that is not unattended, so the FBX export dialog opens as a
modal window and the scripted user acts inside its loop."""

import os
import pathlib

import pytest

SOURCE_DIR = pathlib.Path(os.environ.get("UE_SOURCE_DIR", pathlib.Path(__file__).resolve().parents[2]))
STAGED_DIR = pathlib.Path(os.environ.get("UE_STAGED_DIR", SOURCE_DIR / "build" / "Staged"))
SAMPLE_PROJECT = SOURCE_DIR / "Samples" / "SampleProject" / "SampleProject.uproject"


@pytest.fixture(scope="session")
def session():
    import ue_automation

    assert ue_automation.boot(str(SAMPLE_PROJECT), plugin_dirs=[str(STAGED_DIR)]) == 0
    yield ue_automation
    ue_automation.shutdown()


@pytest.fixture
def ue(session):
    session.reset()
    yield session
    errors = session.modal_errors(clear=True)
    if errors:
        raise errors[0]


@pytest.fixture
def unreal(ue):
    import unreal as unreal_module

    return unreal_module


ERROR_LINE_PATH = "SBox/SFbxExportSettingsDialog/SVerticalBox/STextBlock"


class Dialog:
    """The open dialog as the scripted user sees it."""

    def __init__(self, ue, window):
        self.ue = ue
        self.window = window

    def text_block(self, text):
        return self.ue.find_widgets(type="STextBlock", text=text, root=self.window)[0]

    def click(self, text):
        """Clicks the button or check box whose label reads text."""
        self.ue.click(self.text_block(text))

    def folder_box(self):
        [box] = self.ue.find_widgets(type="SEditableTextBox", root=self.window)
        return box

    def folder_text(self):
        return self.ue.widget(self.folder_box())["text"]

    def combo(self):
        [combo] = self.ue.find_widgets(type="SComboBox<TSharedPtr<FString>>", root=self.window)
        return combo

    def check_boxes(self):
        return self.ue.find_widgets(type="SCheckBox", root=self.window)

    def combo_face_text(self):
        return self.ue.widget(self.ue.find_widgets(type="STextBlock", root=self.combo())[0])["text"]

    def checked(self, label):
        """The state of the check box labelled label."""
        box = self.ue.widget(self.text_block(label))["parent"]
        assert self.ue.widget(box)["type"] == "SCheckBox"
        return self.ue.widget(box)["checked"]

    def error_line(self):
        """The red error line: (text, visibility)."""
        [line] = self.ue.find_widgets(path=ERROR_LINE_PATH, root=self.window)
        info = self.ue.widget(line)
        return info["text"], info["visibility"]


@pytest.fixture
def show(ue, unreal):
    """Opens the dialog with `act(dialog)` as the user inside it; returns (result, what act returned)."""
    def run(args, act):
        returned = []
        ue.on_modal_window(lambda window: returned.append(act(Dialog(ue, window))))
        result = unreal.ZelSlateDialogLibrary.show_fbx_export_settings_dialog(args)
        assert ue.pending_modal_callbacks() == 0, "the dialog did not open"
        return result, returned[0] if returned else None
    return run


@pytest.fixture
def make_args(unreal):
    def make(**fields):
        args = unreal.ZelFbxExportDialogArgs()
        for name, value in fields.items():
            setattr(args, name, value)
        return args
    return make
