// Copyright 青石鹤. All Rights Reserved.

#pragma once

// Instance harvesting of the selected actors, one actor per call of the editor module's
// harvesting, all in one undo step.

#include "ActorToolCommon.h"

namespace ZelActor
{
	inline void BatchHarvestInstances()
	{
		WithEditorTransaction("Batch Harvest Instances", [](const py::object&) {
			const py::object Selected = ModuleGlobal("editor_Actorsubsystem").attr("get_selected_level_actors")();
			for (const py::handle Actor : Selected)
			{
				try
				{
					py::list Single;
					Single.append(Actor);
					const py::object Harvested = Unreal().attr("BatchHarvestInstances").attr("batch_harvest_instances")(Single);
					if (Truthy(Harvested))
					{
						Log("HarvestInstances successfully! : " + Text(Actor) + " ");
					}
				}
				catch (py::error_already_set& Error)
				{
					if (!IsStandardException(Error))
					{
						throw;
					}
					LogError("❌ 提取实例出错: " + Text(Error.value()));
				}
			}
			Log("BatchHarvestInstances AllTask successfully!");
		});
	}
}
