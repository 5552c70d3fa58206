// Copyright 青石鹤. All Rights Reserved.

#pragma once

// What the parent-material tools share: module globals looked up when a tool runs, print, and
// Python's own concatenation.

#include <pybind11/pybind11.h>

namespace ZelMat
{
	namespace py = pybind11;

	inline py::object Global(const char* Name)
	{
		return py::module_::import("zelMaterail_def").attr(Name);
	}

	inline py::object Unreal()
	{
		return Global("unreal");
	}

	template <typename... Args>
	void Print(Args&&... Values)
	{
		py::module_::import("builtins").attr("print")(std::forward<Args>(Values)...);
	}

	/** Left + Right with Python's rules, so a name that is not text raises the interpreter's TypeError. */
	inline py::object Concat(const py::handle& Left, const py::handle& Right)
	{
		PyObject* Sum = PyNumber_Add(Left.ptr(), Right.ptr());
		if (!Sum)
		{
			throw py::error_already_set();
		}
		return py::reinterpret_steal<py::object>(Sum);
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
