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
