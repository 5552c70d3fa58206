"""Geometry Script as pivot baking uses it: copying LODs to and from dynamic meshes and moving the pivot."""
import itertools

import pytest

from conftest import vec


def read(unreal, mesh, lod_type, lod_index=0, use_build_scale=False):
    dynamic = unreal.DynamicMesh()
    options = unreal.GeometryScriptCopyMeshFromAssetOptions(apply_build_settings=False, request_tangents=True,
                                                            ignore_remove_degenerates=False, use_build_scale=use_build_scale)
    selector = unreal.GeometryScriptMeshReadLOD(lod_type=lod_type, lod_index=lod_index)
    return unreal.GeometryScript_AssetUtils.copy_mesh_from_static_mesh_v2(mesh, dynamic, options, selector, True, None)


def write(unreal, dynamic, mesh, hi_res, lod_index=0, **fields):
    options = unreal.GeometryScriptCopyMeshToAssetOptions()
    options.emit_transaction = False
    for name, value in fields.items():
        setattr(options, name, value)
    selector = unreal.GeometryScriptMeshWriteLOD(write_hi_res_source=hi_res, lod_index=lod_index)
    return unreal.GeometryScript_AssetUtils.copy_mesh_to_static_mesh(dynamic, mesh, options, selector, True, None)


def test_option_structs_have_the_engine_defaults(unreal):
    to_options = unreal.GeometryScriptCopyMeshToAssetOptions()
    assert (to_options.emit_transaction, to_options.use_build_scale, to_options.replace_materials) == (True, True, False)
    from_options = unreal.GeometryScriptCopyMeshFromAssetOptions()
    assert (from_options.apply_build_settings, from_options.use_build_scale) == (True, True)
    assert unreal.GeometryScriptMeshReadLOD().lod_type == unreal.GeometryScriptLODType.MAX_AVAILABLE
    assert int(unreal.GeometryScriptOutcomePins.SUCCESS) == 1 and int(unreal.GeometryScriptOutcomePins.FAILURE) == 0


def test_pivot_to_the_bottom_moves_every_lod_and_the_hi_res_source(ue, unreal):
    mesh = ue.make_box_mesh("/Game/G/SM_Pivot", min=(-50, -50, -20), max=(50, 50, 80), lods=2, hi_res=True)
    targets = [(unreal.GeometryScriptLODType.SOURCE_MODEL, 0, False), (unreal.GeometryScriptLODType.HI_RES_SOURCE_MODEL, 0, True),
               (unreal.GeometryScriptLODType.SOURCE_MODEL, 1, False)]
    for lod_type, index, hi_res in targets:
        dynamic, outcome = read(unreal, mesh, lod_type, index)
        assert outcome == unreal.GeometryScriptOutcomePins.SUCCESS and dynamic.get_triangle_count() == 12
        dynamic = dynamic.translate_pivot_to_location(unreal.Vector(0, 0, -20))
        _, outcome = write(unreal, dynamic, mesh, hi_res, index)
        assert outcome == unreal.GeometryScriptOutcomePins.SUCCESS
    for lod, source in ((0, "source"), (1, "source"), (0, "hi_res"), (0, "render")):
        assert min(v[2] for v in ue.mesh_vertices(mesh, lod, source)) == 0
    box = mesh.get_bounding_box()
    assert (box.min.z, box.max.z) == (0, 100)
    # Section materials survive the round trip.
    assert ue.mesh_sections(mesh) == [(0, 12)]


def test_reads_fail_where_the_geometry_is_missing_and_render_data_stands_in(ue, unreal):
    mesh = ue.make_box_mesh("/Game/G/SM_NoSource", lods=3, lods_without_source=[0, 2])
    assert read(unreal, mesh, unreal.GeometryScriptLODType.SOURCE_MODEL, 0)[1] == unreal.GeometryScriptOutcomePins.FAILURE
    assert read(unreal, mesh, unreal.GeometryScriptLODType.HI_RES_SOURCE_MODEL)[1] == unreal.GeometryScriptOutcomePins.FAILURE
    assert read(unreal, mesh, unreal.GeometryScriptLODType.SOURCE_MODEL, 1)[1] == unreal.GeometryScriptOutcomePins.SUCCESS
    # Without its source model a LOD's render data can be read only with the build scale it was built with.
    mark = ue.log_mark()
    assert read(unreal, mesh, unreal.GeometryScriptLODType.RENDER_DATA, 0)[1] == unreal.GeometryScriptOutcomePins.FAILURE
    assert [text for (_, verbosity, text) in ue.log_lines(mark) if verbosity == "Warning"] == [
        "GeometryScript: CopyMeshFromStaticMesh: Requested LOD Source Model is not valid, so Build Scale cannot be removed from the Render Data"]
    assert read(unreal, mesh, unreal.GeometryScriptLODType.RENDER_DATA, 1)[1] == unreal.GeometryScriptOutcomePins.SUCCESS
    dynamic, outcome = read(unreal, mesh, unreal.GeometryScriptLODType.RENDER_DATA, 0, use_build_scale=True)
    assert outcome == unreal.GeometryScriptOutcomePins.SUCCESS and dynamic.get_triangle_count() == 12
    # Writing the render-data copy back gives LOD0 its source again.
    assert write(unreal, dynamic, mesh, False, 0)[1] == unreal.GeometryScriptOutcomePins.SUCCESS
    assert len(ue.mesh_vertices(mesh, 0, "source")) == 8


@pytest.mark.parametrize("lod_index", [-1, 5])
def test_a_write_past_the_next_lod_fails_and_changes_nothing(ue, unreal, lod_index):
    mesh = ue.make_box_mesh("/Game/G/SM_Write%d" % (lod_index + 1))
    dynamic, _ = read(unreal, mesh, unreal.GeometryScriptLODType.SOURCE_MODEL, 0)
    before = ue.mesh_vertices(mesh, 0, "source")
    assert write(unreal, dynamic.translate_pivot_to_location(unreal.Vector(0, 0, 10)), mesh, False, lod_index)[1] == unreal.GeometryScriptOutcomePins.FAILURE
    assert ue.mesh_vertices(mesh, 0, "source") == before
    assert unreal.get_editor_subsystem(unreal.StaticMeshEditorSubsystem).get_lod_count(mesh) == 1


def test_a_write_inside_a_transaction_is_undone_with_it(ue, unreal):
    mesh = ue.make_box_mesh("/Game/G/SM_Undo", min=(0, 0, 10), max=(10, 10, 20))
    before = ue.mesh_vertices(mesh, 0, "source")
    with unreal.ScopedEditorTransaction("Bake"):
        mesh.modify()
        dynamic, _ = read(unreal, mesh, unreal.GeometryScriptLODType.SOURCE_MODEL, 0)
        write(unreal, dynamic.translate_pivot_to_location(unreal.Vector(5, 5, 10)), mesh, False, 0)
    assert min(v[2] for v in ue.mesh_vertices(mesh, 0, "source")) == 0
    assert ue.undo() is True
    assert ue.mesh_vertices(mesh, 0, "source") == before
    assert mesh.get_bounding_box().min.z == 10


def build_settings(unreal, mesh, lod=0):
    return unreal.get_editor_subsystem(unreal.StaticMeshEditorSubsystem).get_lod_build_settings(mesh, lod)


def set_build_scale(unreal, mesh, lod, scale):
    settings = build_settings(unreal, mesh, lod)
    settings.build_scale3d = unreal.Vector(*scale)
    unreal.get_editor_subsystem(unreal.StaticMeshEditorSubsystem).set_lod_build_settings(mesh, lod, settings)


def extent(points):
    return tuple((min(p[a] for p in points), max(p[a] for p in points)) for a in range(3))


_scratch_meshes = itertools.count()


def dynamic_extent(ue, unreal, dynamic):
    """The dynamic mesh's box, read back through a scratch asset written without build scale."""
    scratch = ue.make_box_mesh("/Game/G/SM_Scratch%d" % next(_scratch_meshes))
    write(unreal, dynamic, scratch, False, 0, use_build_scale=False)
    return extent(ue.mesh_vertices(scratch, 0, "source"))


def test_build_settings_have_the_engine_defaults_and_are_kept_per_lod(ue, unreal):
    defaults = unreal.MeshBuildSettings()
    assert (defaults.recompute_normals, defaults.recompute_tangents, defaults.remove_degenerates) == (True, True, True)
    assert (defaults.build_scale3d.x, defaults.build_scale3d.y, defaults.build_scale3d.z) == (1, 1, 1)
    mesh = ue.make_box_mesh("/Game/G/SM_Settings", lods=2)
    set_build_scale(unreal, mesh, 1, (3, 3, 3))
    assert build_settings(unreal, mesh, 0) == defaults
    assert build_settings(unreal, mesh, 1).build_scale3d == unreal.Vector(3, 3, 3)
    mark = ue.log_mark()
    assert build_settings(unreal, mesh, 2) == defaults
    assert [text for (_, verbosity, text) in ue.log_lines(mark) if verbosity == "Error"] == ["GetLodBuildSettings: Invalid LOD index."]


def test_the_build_scale_scales_render_data_and_bounds_not_the_source(ue, unreal):
    mesh = ue.make_box_mesh("/Game/G/SM_Scaled", min=(-50, -50, -20), max=(50, 50, 80))
    with unreal.ScopedEditorTransaction("Scale"):
        set_build_scale(unreal, mesh, 0, (2, 1, 0.5))
    assert extent(ue.mesh_vertices(mesh, 0, "render")) == ((-100, 100), (-50, 50), (-10, 40))
    box = mesh.get_bounding_box()
    assert (vec(box.min), vec(box.max)) == ((-100, -50, -10), (100, 50, 40))
    bounds = mesh.get_bounds()
    assert (vec(bounds.origin), vec(bounds.box_extent)) == ((0, 0, 15), (100, 50, 25))
    assert extent(ue.mesh_vertices(mesh, 0, "source")) == ((-50, 50), (-50, 50), (-20, 80))
    assert ue.undo() is True
    assert mesh.get_bounding_box().max.z == 80


@pytest.mark.parametrize("lod_type", ["SOURCE_MODEL", "RENDER_DATA"])
@pytest.mark.parametrize("use_build_scale, z_range", [(True, (-40, 160)), (False, (-20, 80))])
def test_reads_scale_by_the_build_scale_only_when_asked(ue, unreal, lod_type, use_build_scale, z_range):
    mesh = ue.make_box_mesh("/Game/G/SM_Read%s%d" % (lod_type, use_build_scale), min=(-50, -50, -20), max=(50, 50, 80))
    set_build_scale(unreal, mesh, 0, (2, 2, 2))
    dynamic, outcome = read(unreal, mesh, getattr(unreal.GeometryScriptLODType, lod_type), 0, use_build_scale)
    assert outcome == unreal.GeometryScriptOutcomePins.SUCCESS
    assert dynamic_extent(ue, unreal, dynamic)[2] == z_range


@pytest.mark.parametrize("lod_type", ["SOURCE_MODEL", "RENDER_DATA"])
@pytest.mark.parametrize("asked, read_from", [(-3, 0), (1, 1), (9, 2)])
def test_a_read_lod_index_is_clamped_to_the_lods_there_are(ue, unreal, lod_type, asked, read_from):
    mesh = ue.make_box_mesh("/Game/G/SM_Clamp%s%d" % (lod_type, asked + 3), min=(0, 0, 0), max=(1, 1, 1), lods=3)
    for lod in range(3):
        set_build_scale(unreal, mesh, lod, (lod + 1, lod + 1, lod + 1))
    dynamic, outcome = read(unreal, mesh, getattr(unreal.GeometryScriptLODType, lod_type), asked, use_build_scale=True)
    assert outcome == unreal.GeometryScriptOutcomePins.SUCCESS
    assert dynamic_extent(ue, unreal, dynamic)[2] == (0, read_from + 1)


@pytest.mark.parametrize("use_build_scale, stored_z, kept_scale", [(False, (0, 100), 1), (True, (0, 50), 2)])
def test_a_write_gives_the_lod_the_options_flags_and_builds_to_the_written_mesh(ue, unreal, use_build_scale, stored_z, kept_scale):
    mesh = ue.make_box_mesh("/Game/G/SM_WriteScale%d" % use_build_scale, min=(0, 0, 0), max=(10, 10, 100))
    set_build_scale(unreal, mesh, 0, (2, 2, 2))
    dynamic, _ = read(unreal, mesh, unreal.GeometryScriptLODType.SOURCE_MODEL, 0)
    assert write(unreal, dynamic, mesh, False, 0, use_build_scale=use_build_scale, enable_recompute_tangents=True)[1] == \
        unreal.GeometryScriptOutcomePins.SUCCESS
    settings = build_settings(unreal, mesh, 0)
    assert (settings.recompute_normals, settings.recompute_tangents, settings.remove_degenerates) == (False, True, False)
    assert settings.build_scale3d == unreal.Vector(kept_scale, kept_scale, kept_scale)
    assert extent(ue.mesh_vertices(mesh, 0, "source"))[2] == stored_z
    assert extent(ue.mesh_vertices(mesh, 0, "render"))[2] == (0, 100)


def test_a_write_to_the_next_lod_adds_one_lod_with_default_settings_but_the_options_flags(ue, unreal):
    mesh = ue.make_box_mesh("/Game/G/SM_NextLod", lods=2, build_scale=(2, 2, 2))
    dynamic, _ = read(unreal, mesh, unreal.GeometryScriptLODType.SOURCE_MODEL, 1)
    assert write(unreal, dynamic, mesh, False, 2, enable_remove_degenerates=True)[1] == unreal.GeometryScriptOutcomePins.SUCCESS
    assert unreal.get_editor_subsystem(unreal.StaticMeshEditorSubsystem).get_lod_count(mesh) == 3
    settings = build_settings(unreal, mesh, 2)
    assert (settings.recompute_normals, settings.remove_degenerates, settings.use_mikk_t_space) == (False, True, True)
    assert settings.build_scale3d == unreal.Vector(1, 1, 1)
    assert extent(ue.mesh_vertices(mesh, 2, "render")) == extent(ue.mesh_vertices(mesh, 1, "source"))


def test_asset_functions_are_no_methods_of_meshes_but_transforms_are(unreal):
    for name in ("copy_mesh_from_static_mesh_v2", "copy_mesh_from_static_mesh", "copy_mesh_to_static_mesh"):
        assert not hasattr(unreal.StaticMesh, name) and not hasattr(unreal.DynamicMesh, name)
    assert hasattr(unreal.DynamicMesh, "translate_pivot_to_location")
