"""unreal.MeshNaniteSettings and unreal.NaniteFallbackTarget as 5.5 has them."""
import pytest

DEFAULTS = {
    "enabled": False, "preserve_area": False, "explicit_tangents": False, "lerp_u_vs": True,
    "position_precision": -2147483648, "normal_precision": -1, "tangent_precision": -1,
    "target_minimum_residency_in_kb": 0, "keep_percent_triangles": 1.0, "trim_relative_error": 0.0,
    "fallback_percent_triangles": 1.0, "fallback_relative_error": 1.0, "max_edge_length_factor": 0.0,
    "displacement_uv_channel": 0,
}


def test_fields_and_defaults(unreal):
    settings = unreal.MeshNaniteSettings()
    assert {name: settings.get_editor_property(name) for name in DEFAULTS} == DEFAULTS
    assert settings.get_editor_property("fallback_target") == unreal.NaniteFallbackTarget.AUTO
    assert [(member.name, member.value) for member in unreal.NaniteFallbackTarget] == [
        ("AUTO", 0), ("PERCENT_TRIANGLES", 1), ("RELATIVE_ERROR", 2)]


@pytest.mark.parametrize("name", ["shape_preservation", "generate_fallback", "bone_weight_precision", "separable"])
def test_later_engine_fields_are_absent(unreal, name):
    with pytest.raises(AttributeError):
        unreal.MeshNaniteSettings().set_editor_property(name, 0)


def test_later_engine_enums_are_absent(unreal):
    assert not hasattr(unreal, "NaniteShapePreservation")
    assert not hasattr(unreal, "NaniteGenerateFallback")


@pytest.mark.parametrize("name, value", [("keep_percent_triangles", "half"), ("enabled", None), ("fallback_target", "AUTO")])
def test_values_of_the_wrong_type_are_refused(unreal, name, value):
    settings = unreal.MeshNaniteSettings()
    with pytest.raises(TypeError):
        settings.set_editor_property(name, value)
    assert settings.get_editor_property(name) == unreal.MeshNaniteSettings().get_editor_property(name)


@pytest.fixture
def subsystem(unreal):
    return unreal.get_editor_subsystem(unreal.StaticMeshEditorSubsystem)


def test_subsystem_gives_a_copy_and_sets_the_settings_as_one_undo_step(ue, unreal, subsystem):
    mesh = ue.make_box_mesh("/Game/Nanite/SM_Settings")
    settings = subsystem.get_nanite_settings(mesh)
    settings.set_editor_property("enabled", True)
    settings.set_editor_property("fallback_target", unreal.NaniteFallbackTarget.RELATIVE_ERROR)
    assert subsystem.get_nanite_settings(mesh).get_editor_property("enabled") is False

    with unreal.ScopedEditorTransaction("Nanite"):
        subsystem.set_nanite_settings(mesh, settings, True)
    after = subsystem.get_nanite_settings(mesh)
    assert after.get_editor_property("enabled") is True
    assert after.get_editor_property("fallback_target") == unreal.NaniteFallbackTarget.RELATIVE_ERROR
    assert mesh.get_editor_property("nanite_settings").get_editor_property("enabled") is True

    assert ue.undo_title() == "Nanite" and ue.undo()
    assert subsystem.get_nanite_settings(mesh).get_editor_property("enabled") is False


def test_no_mesh_logs_an_error(ue, unreal, subsystem):
    mark = ue.log_mark()
    assert subsystem.get_nanite_settings(None).get_editor_property("lerp_u_vs") is True
    subsystem.set_nanite_settings(None, unreal.MeshNaniteSettings())
    errors = [text for category, verbosity, text in ue.log_lines(mark) if verbosity == "Error"]
    assert errors == ["GetNaniteSettings: The StaticMesh is null.", "SetNaniteSettings: The StaticMesh is null."]


def test_this_engine_has_no_nanite_source_file_functions(subsystem):
    assert not hasattr(subsystem, "update_nanite_source_filename")
    assert not hasattr(subsystem, "get_nanite_source_filename")
