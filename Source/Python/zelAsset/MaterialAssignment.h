// Copyright 青石鹤. All Rights Reserved.

#pragma once

// One material, drawn at random from the selected materials, on every slot of each selected
// static mesh, on the static-mesh batch frame.

#include "StaticMeshBatch.h"

#include <string>
#include <vector>

namespace ZelAsset
{
	// Sorts one selection into materials and meshes and needs at least one of each before any mesh
	// is touched.
	inline void SetMaterialOnSelectedMeshes()
	{
		const py::module_ Module = ThisModule();
		const py::object Unreal = Module.attr("unreal");
		const py::object Selected = SelectedAssets(Unreal);

		const py::object MaterialInterface = Unreal.attr("MaterialInterface");
		py::list Materials;
		for (const py::handle Asset : Selected)
		{
			// Materials and material instances both derive from this class, so one test accepts
			// either.
			if (py::isinstance(Asset, MaterialInterface))
			{
				Materials.append(Asset);
			}
		}
		const std::vector<py::object> Meshes = StaticMeshesOf(Unreal, Selected);

		// Materials are checked first, so an empty selection reports the missing material.
		const char* const Problem = Materials.empty() ? "请在内容浏览器中选中至少一个材质或材质实例，脚本终止。"
			: Meshes.empty()                          ? "请在内容浏览器中同时选中要修改的静态网格资产，脚本终止。"
													  : nullptr;
		if (Problem)
		{
			Unreal.attr("log_error")(Problem);
			ShowNotice(Unreal, Problem);
			return;
		}

		const py::object Choice = Module.attr("random").attr("choice");
		// Without failure words an exception from the edit is not caught per mesh and ends the
		// run; without a skip reason, meshes with no slots go unlisted.
		const FBatchTool Tool{"批量设置所选 StaticMesh 的材质", "处理完成，共赋予材质 ", " 个 StaticMesh。", nullptr, nullptr};
		RunStaticMeshBatch(Unreal, Tool, Meshes, [&](const py::object& StaticMesh, const std::string& MeshPath, const py::object&)
		{
			const py::ssize_t SlotCount = py::len(StaticMesh.attr("static_materials"));
			if (SlotCount == 0)
			{
				return FMeshEdit::Skipped();
			}
			// Drawn once per mesh, outside the slot loop: with two materials selected, a
			// three-slot mesh gets one of them on all three slots, while the next mesh draws
			// again.
			const py::object NewMaterial = Choice(Materials);
			for (py::ssize_t Index = 0; Index < SlotCount; ++Index)
			{
				StaticMesh.attr("set_material")(Index, NewMaterial);
			}
			return FMeshEdit::Done("已为 " + MeshPath + " 设置材质: " + Text(NewMaterial.attr("get_name")()));
		});
	}
}
