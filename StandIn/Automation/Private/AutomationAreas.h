// The automation module's areas: each one adds its functions to `ue_automation` and may take part in reset().
#pragma once

#include <pybind11/pybind11.h>

#include "CoreMinimal.h"

#include <functional>
#include <string>

namespace UeAutomation
{
	/** Adds boot, shutdown, is_booted, load_module, unload_module, tick, set_unattended, set_unattended_script, is_unattended,
	 * is_app_unattended, is_engine_exit_requested, reset. */
	void RegisterEngine(pybind11::module_& Module);

	/** Adds log_lines, log_mark, clear_log. */
	void RegisterLog(pybind11::module_& Module);

	/** Adds exec_python. */
	void RegisterPython(pybind11::module_& Module);

	/** Adds class_exists, get_default_value, set_default_value, get_settings_section, save_settings. */
	void RegisterObjects(pybind11::module_& Module);

	/** Adds menu, menu_text, menu_names, click_menu_entry, menu_refresh_count, the Layers panel (layers_context_menu, layers_context_menu_text,
	 * click_layers_context_menu_entry, set_level_layers, level_layers, open/close_layers_panel, open/close_plugins_browser) and
	 * the platform dialogs (answer_folder_dialog, pending_folder_answers, platform_dialogs). */
	void RegisterMenus(pybind11::module_& Module);

	/** Adds slate_initialized, windows, widget_tree, find_widgets, widget_path, widget, click, list_rows, click_row, close_window,
	 * layout_windows, layout, render_window, texture_reloads, style_set. */
	void RegisterSlate(pybind11::module_& Module);

	/** Adds type_text, set_text, press_key, set_focus, focused_widget, combo_items, pick_combo_item. */
	void RegisterInput(pybind11::module_& Module);

	/** Adds on_modal_window, set_modal_window_handler, pending_modal_callbacks, modal_windows, modal_errors. */
	void RegisterModal(pybind11::module_& Module);

	/** Adds answer_message, set_message_handler, set_default_message_answer, pending_message_answers, message_boxes,
	 * answer_save_dialog, set_default_save_dialog_answer, save_dialogs. */
	void RegisterDialogs(pybind11::module_& Module);

	/** Adds cancel_slow_task, pending_slow_task_cancels, slow_task_windows. */
	void RegisterSlowTasks(pybind11::module_& Module);

	/** Adds console_commands, quit_editor_requests, screen_messages, viewport_invalidations. */
	void RegisterSession(pybind11::module_& Module);

	/** Adds open_tabs, close_tab. */
	void RegisterTabs(pybind11::module_& Module);

	/** Adds new_level, make_box_mesh, make_material, mesh_vertices, mesh_sections, add_instanced_component, make_skeletal_mesh, add_component,
	 * set_content_browser_selection, content_browser_selection, set_actor_label_unique, snapshot,
	 * undo, redo, undo_count, redo_count, undo_title, transaction_active. */
	void RegisterWorld(pybind11::module_& Module);

	/** Adds a step to reset(); steps run in the order they were added. */
	void AddResetStep(std::function<void()> Step);

	/** Runs every reset step. */
	void RunResetSteps();

	/** Starts capturing the engine log (idempotent). */
	void AttachLogCapture();

	/** Raises RuntimeError("<Function>: the editor is not booted") unless an editor runs in this process. */
	void RequireBooted(const char* Function);

	/** Engine string as Python text. */
	inline pybind11::object ToPy(const FString& InString)
	{
		return pybind11::cast(std::u16string(*InString, InString.Len()));
	}

	/** Python text as an engine string. */
	inline FString ToUE(const std::u16string& InString)
	{
		return FString(InString);
	}
}
