// Copyright 青石鹤. All Rights Reserved.

#pragma once

// What the parent-material tools share: module globals looked up when a tool runs and the
// message box they ask with.

#include "ZelToolGlobals.h"

namespace ZelMat
{
	namespace py = pybind11;

	using ZelPython::Print;
	using ZelPython::PyAdd;

	/** A global of zelMaterail_def as it is bound now (the tools call each other through these). */
	inline py::object Global(const char* Name)
	{
		return ZelPython::ModuleGlobal("zelMaterail_def", Name);
	}

	inline py::object Unreal()
	{
		return Global("unreal");
	}

	/** unreal.EditorDialog.show_message with keyword arguments; the category only when given. */
	inline py::object ShowMessage(const py::object& Title, const py::object& Message, const char* MessageType, const char* Category = nullptr)
	{
		const py::object Ue = Unreal();
		py::dict Kwargs;
		Kwargs["title"] = Title;
		Kwargs["message"] = Message;
		Kwargs["message_type"] = Ue.attr("AppMsgType").attr(MessageType);
		if (Category)
		{
			Kwargs["message_category"] = Ue.attr("AppMsgCategory").attr(Category);
		}
		return Ue.attr("EditorDialog").attr("show_message")(**Kwargs);
	}

	inline bool IsAnswer(const py::object& Answer, const char* Expected)
	{
		return Answer.equal(Unreal().attr("AppReturnType").attr(Expected));
	}
}
