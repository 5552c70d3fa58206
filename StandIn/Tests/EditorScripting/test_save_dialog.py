"""unreal.EditorLoadingAndSavingUtils: the 'Save Content' dialog answered by the scripted user."""
from pathlib import Path

import pytest

WIDGET_BLUEPRINT = "/Script/Blutility.EditorUtilityWidgetBlueprint"


def make_dirty_asset(unreal, project, name):
    """A saved asset, loaded and changed in memory so that its package is dirty."""
    filename = Path(project).parent / "Content" / "Dirty" / f"{name}.uasset"
    filename.parent.mkdir(exist_ok=True)
    filename.write_text(
        f"StandInPackage 1\nPackage=/Game/Dirty/{name}\nPackageFlags=0\n"
        f"Begin Object Class={WIDGET_BLUEPRINT} Name={name} Flags=Public|Standalone\nEnd Object\n", encoding="utf-8")
    asset = unreal.EditorAssetLibrary.load_asset(f"/Game/Dirty/{name}")
    asset.set_editor_property("blueprint_description", "改过")
    asset.modify()
    return filename


@pytest.mark.parametrize("choice, result, written", [("save", True, True), ("dont_save", True, False), ("cancel", False, False)])
def test_dialog_choice_decides_saving_and_result(ue, unreal, project, choice, result, written):
    filename = make_dirty_asset(unreal, project, f"Asset_{choice}")
    ue.answer_save_dialog(choice)
    assert unreal.EditorLoadingAndSavingUtils.save_dirty_packages_with_dialog(True, True) is result
    assert ("改过" in filename.read_text(encoding="utf-8")) is written
    record, = ue.save_dialogs()
    assert record["shown"] and record["choice"] == choice and record["result"] is result
    assert f"/Game/Dirty/Asset_{choice}" in record["packages"]
    assert record["save_map_packages"] and record["save_content_packages"]


def test_nothing_dirty_shows_no_dialog_and_succeeds(ue, unreal):
    # Packages left dirty by earlier tests are saved first, without a dialog.
    assert unreal.EditorLoadingAndSavingUtils.save_dirty_packages(True, True)
    ue.answer_save_dialog("cancel")
    assert unreal.EditorLoadingAndSavingUtils.save_dirty_packages_with_dialog(True, True) is True
    record, = ue.save_dialogs()
    assert record["packages"] == [] and not record["shown"] and record["result"] is True


def test_unanswered_dialog_is_cancelled(ue, unreal, project):
    filename = make_dirty_asset(unreal, project, "Unanswered")
    assert unreal.EditorLoadingAndSavingUtils.save_dirty_packages_with_dialog(False, True) is False
    assert "改过" not in filename.read_text(encoding="utf-8")
    ue.set_default_save_dialog_answer("save")
    assert unreal.EditorLoadingAndSavingUtils.save_dirty_packages_with_dialog(False, True) is True
    assert "改过" in filename.read_text(encoding="utf-8")
    assert [record["choice"] for record in ue.save_dialogs()] == ["cancel", "save"]


def test_save_without_dialog_asks_nobody(ue, unreal, project):
    filename = make_dirty_asset(unreal, project, "Silent")
    ue.answer_save_dialog("cancel")
    assert unreal.EditorLoadingAndSavingUtils.save_dirty_packages(True, True) is True
    assert "改过" in filename.read_text(encoding="utf-8")
    assert ue.save_dialogs() == []
