// Copyright 青石鹤. All Rights Reserved.

// zelProjectSeting: at import, switches the editor's Python remote execution on with a fixed
// loopback multicast set-up and saves these project settings.

#include "ZelPythonModule.h"

namespace py = pybind11;

namespace
{
	/** The settings object's own save method when the Python API has one, else the engine's config saving. */
	void SaveSettings(const py::module_& Unreal, const py::object& Settings)
	{
		if (py::hasattr(Settings, "save_settings"))
		{
			Settings.attr("save_settings")();
			return;
		}
		if (!Unreal.attr("ZelSettingsConfigLibrary").attr("save_settings_config")(Settings).cast<bool>())
		{
			PyErr_SetString(PyExc_RuntimeError, "the Python plug-in's settings could not be saved");
			throw py::error_already_set();
		}
	}

	void ModuleBody(py::module_& Module)
	{
		const py::module_ Unreal = py::module_::import("unreal");
		const py::object Settings = Unreal.attr("get_default_object")(Unreal.attr("PythonScriptPluginSettings"));
		Module.attr("s") = Settings;

		Settings.attr("set_editor_property")("remote_execution", true);
		Settings.attr("set_editor_property")("remote_execution_multicast_group_endpoint", "239.0.0.1:6766");
		Settings.attr("set_editor_property")("remote_execution_multicast_bind_address", "127.0.0.1");
		Settings.attr("set_editor_property")("remote_execution_send_buffer_size_bytes", 2097152);
		Settings.attr("set_editor_property")("remote_execution_receive_buffer_size_bytes", 2097152);
		Settings.attr("set_editor_property")("remote_execution_multicast_ttl", 0);

		SaveSettings(Unreal, Settings);

		py::module_::import("builtins").attr("print")("remote_execution =", Settings.attr("get_editor_property")("remote_execution"));
	}
}

ZEL_PYTHON_MODULE(zelProjectSeting, ModuleBody)
