// ue_automation: drives a stand-in editor booted inside the calling Python process, for tests.
#include "AutomationAreas.h"

#include <vector>

namespace UeAutomation
{
	namespace
	{
		// Defines the Python module and keeps the list of reset steps its areas share. On import
		// the Register functions run in the order written, and an area may add a step through
		// AddResetStep; RunResetSteps later calls the steps in that same order.
		std::vector<std::function<void()>>& GetResetSteps()
		{
			// A function-local static is created on first use, so the list exists whenever the
			// first step is added.
			static std::vector<std::function<void()>> Steps;
			return Steps;
		}
	}

	void AddResetStep(std::function<void()> Step)
	{
		GetResetSteps().push_back(std::move(Step));
	}

	void RunResetSteps()
	{
		for (const std::function<void()>& Step : GetResetSteps())
		{
			Step();
		}
	}
}

PYBIND11_MODULE(ue_automation, Module)
{
	Module.doc() = "Drives a stand-in Unreal Editor booted in this Python process: boot and shut down, "
		"modules, frames, the log and Python commands.";
	UeAutomation::RegisterLog(Module);
	UeAutomation::RegisterEngine(Module);
	UeAutomation::RegisterPython(Module);
	UeAutomation::RegisterDialogs(Module);
	UeAutomation::RegisterSlowTasks(Module);
	UeAutomation::RegisterSession(Module);
	UeAutomation::RegisterTabs(Module);
	UeAutomation::RegisterObjects(Module);
	UeAutomation::RegisterMenus(Module);
	UeAutomation::RegisterSlate(Module);
	UeAutomation::RegisterInput(Module);
	UeAutomation::RegisterModal(Module);
	UeAutomation::RegisterWorld(Module);
}
