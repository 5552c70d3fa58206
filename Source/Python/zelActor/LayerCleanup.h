// Copyright 青石鹤. All Rights Reserved.

#pragma once

// Layer clean-up: deleting the layers that hold no actor, and taking the selected actors out
// of every layer, each in one undo step.

#include "ActorToolCommon.h"

namespace ZelActor
{
	// Works in two passes: every layer is checked first and the empty ones are deleted afterwards,
	// so the set of layers does not change during the check. No transaction is opened when there
	// is nothing to delete.
	inline void DeleteAllEmptyLayers()
	{
		const py::object Layers = EditorSubsystem("LayersSubsystem");
		if (Layers.is_none())
		{
			LogError("无法获取 LayersSubsystem，删除空图层失败");
			return;
		}

		const py::list Names(Layers.attr("add_all_layer_names_to")());
		Log("当前关卡共 " + Text(static_cast<long long>(Names.size())) + " 个图层");

		py::list EmptyLayers;
		for (const py::handle Name : Names)
		{
			const py::object Actors = Layers.attr("get_actors_from_layer")(Name);
			const long long ActorCount = static_cast<long long>(py::len(Actors));
			Log("图层 " + Text(Name) + "：" + Text(ActorCount) + " 个 Actor");
			if (ActorCount == 0)
			{
				EmptyLayers.append(Name);
			}
		}

		if (EmptyLayers.empty())
		{
			Log("没有空图层，无需删除");
			return;
		}

		// The whole list goes into a single call inside one transaction, so one undo covers all
		// the layers.
		WithEditorTransaction("删除空图层", [&](const py::object&) { Layers.attr("delete_layers")(EmptyLayers); });

		std::string Listed;
		for (const py::handle Name : EmptyLayers)
		{
			Listed += (Listed.empty() ? "" : ", ") + Text(Name);
		}
		Log("已删除 " + Text(static_cast<long long>(EmptyLayers.size())) + " 个空图层：" + Listed);
	}

	// The selection is checked before the transaction opens, so an empty selection leaves no undo
	// step.
	inline void RemoveSelectedActorsFromAllLayers()
	{
		const py::object Layers = EditorSubsystem("LayersSubsystem");
		if (Layers.is_none())
		{
			LogError("无法获取 LayersSubsystem，移出图层失败");
			return;
		}

		const py::object Selected = Layers.attr("get_selected_actors")();
		if (py::len(Selected) == 0)
		{
			LogWarning("没有选中任何 Actor，无法移出图层");
			return;
		}

		long long Removed = 0;
		WithEditorTransaction("选中 Actor 移出所有图层", [&](const py::object&) {
			for (const py::handle Actor : Selected)
			{
				// Only actors for which the call reports success are counted, so the logged number
				// can be lower than the selection.
				if (Truthy(Layers.attr("disassociate_actor_from_layers")(Actor)))
				{
					++Removed;
				}
			}
		});
		Log("已将 " + Text(Removed) + " 个 Actor 移出所有图层");
	}
}
