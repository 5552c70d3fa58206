"""Geometry Script as pivot baking uses it: copying LODs to and from dynamic meshes and moving the pivot."""
import pytest


def read(unreal, mesh, lod_type, lod_index=0):
    dynamic = unreal.DynamicMesh()
    options = unreal.GeometryScriptCopyMeshFromAssetOptions(apply_build_settings=False, request_tangents=True,
                                                            ignore_remove_degenerates=False, use_build_scale=False)
    selector = unreal.GeometryScriptMeshReadLOD(lod_type=lod_type, lod_index=lod_index)
    return unreal.GeometryScript_AssetUtils.copy_mesh_from_static_mesh_v2(mesh, dynamic, options, selector, True, None)


def write(unreal, dynamic, mesh, hi_res, lod_index=0):
    options = unreal.GeometryScriptCopyMeshToAssetOptions()
    options.emit_transaction = False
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
    dynamic, outcome = read(unreal, mesh, unreal.GeometryScriptLODType.RENDER_DATA, 0)
    assert outcome == unreal.GeometryScriptOutcomePins.SUCCESS and dynamic.get_triangle_count() == 12
    assert read(unreal, mesh, unreal.GeometryScriptLODType.RENDER_DATA, 3)[1] == unreal.GeometryScriptOutcomePins.FAILURE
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
