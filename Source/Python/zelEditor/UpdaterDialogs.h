// Copyright 青石鹤. All Rights Reserved.

#pragma once

// The updater's log lines, message boxes, Yes/No confirmation, its cancellation error and its
// progress display over the editor's slow task.

#include "UpdaterHiddenTexts.h"

#include <algorithm>
#include <string>

namespace ZelUpdater
{
	inline constexpr const char* LogPrefix = "[zelUeVersionUpdate] ";
	inline constexpr const char* DialogTitle = "青石鹤插件更新";

	inline py::object Unreal()
	{
		return Std("unreal");
	}

	/** Every log line of the updater passes here, so none shows a hidden text. */
	inline py::str Prefixed(const py::handle& Message)
	{
		return py::str("{0}{1}").format(LogPrefix, WithoutHiddenTexts(Message));
	}

	inline void Log(const py::handle& Message)
	{
		Unreal().attr("log")(Prefixed(Message));
	}

	inline void LogErr(const py::handle& Message)
	{
		Unreal().attr("log_error")(Prefixed(Message));
	}

	inline void LogWarning(const py::handle& Message)
	{
		Unreal().attr("log_warning")(Prefixed(Message));
	}

	inline void Log(const char* Message) { Log(py::str(Message)); }
	inline void LogErr(const char* Message) { LogErr(py::str(Message)); }
	inline void LogWarning(const char* Message) { LogWarning(py::str(Message)); }

	/** The error a cancelled step ends with; created with the module. */
	inline PyObject*& CancelledType()
	{
		static PyObject* Type = nullptr;
		return Type;
	}

	[[noreturn]] inline void RaiseCancelled(const py::handle& Text)
	{
		Raise(CancelledType(), Text);
	}

	/** False when the editor runs a script unattended, where no dialog may wait for a user. */
	inline bool CanUseDialog()
	{
		std::string CommandLine;
		try
		{
			CommandLine = py::str(Unreal().attr("SystemLibrary").attr("get_command_line")()).attr("lower")().cast<std::string>();
		}
		catch (py::error_already_set& Error)
		{
			if (!IsOrdinaryError(Error))
			{
				throw;
			}
			return true;
		}
		for (const char* Switch : {"-unattended", "-executepythonscript", "-execcmds"})
		{
			if (CommandLine.find(Switch) != std::string::npos)
			{
				return false;
			}
		}
		return true;
	}

	/** A progress display over unreal.ScopedSlowTask; without a task (unattended, failed creation, closed) it only ignores steps. */
	class FProgress
	{
	public:
		FProgress(const py::object& Desc, const py::object& InTotal, bool bCanCancel, const py::object& Delay)
		{
			const double Requested = InTotal.is_none() ? 0.0 : py::float_(InTotal).cast<double>();
			Total = Requested > 0.0 ? Requested : 0.0;
			if (!CanUseDialog())
			{
				Log(py::str("当前是无人值守/脚本模式，不弹进度条: {0}").format(Desc));
				return;
			}
			try
			{
				Task = Unreal().attr("ScopedSlowTask")(Total > 0.0 ? Total : 1.0, Desc);
				Task.attr("__enter__")();
				const double Seconds = Delay.is_none() ? 0.0 : py::float_(Delay).cast<double>();
				if (Seconds > 0.0)
				{
					Task.attr("make_dialog_delayed")(Delay, bCanCancel);
				}
				else
				{
					Task.attr("make_dialog")(bCanCancel);
				}
			}
			catch (py::error_already_set& Error)
			{
				if (!IsOrdinaryError(Error))
				{
					throw;
				}
				Close();
				LogErr(py::str("进度条不可用，改为只写日志: {0}").format(Error.value()));
			}
		}

		/** Ends the slow task once; errors of ending it are ignored. */
		void Close()
		{
			py::object Taken = std::move(Task);
			Task = py::none();
			if (Taken.is_none())
			{
				return;
			}
			try
			{
				Taken.attr("__exit__")(py::none(), py::none(), py::none());
			}
			catch (py::error_already_set& Error)
			{
				if (!IsOrdinaryError(Error))
				{
					throw;
				}
			}
		}

		/** Advances by Work (clamped to what is left; nothing when the total is unknown) and shows Desc. */
		void Step(const py::object& Work, const py::object& Desc)
		{
			if (Task.is_none())
			{
				return;
			}
			double Advance = 0.0;
			if (Total != 0.0)
			{
				Advance = std::min(std::max(py::float_(Work).cast<double>(), 0.0), Total - Done);
				Done += Advance;
			}
			Task.attr("enter_progress_frame")(Advance, Desc);
		}

		void Step(double Work, const py::str& Desc)
		{
			Step(py::float_(Work), Desc);
		}

		bool Cancelled() const
		{
			if (Task.is_none())
			{
				return false;
			}
			try
			{
				return Task.attr("should_cancel")().cast<bool>();
			}
			catch (py::error_already_set& Error)
			{
				if (!IsOrdinaryError(Error))
				{
					throw;
				}
				return false;
			}
		}

		double GetTotal() const { return Total; }
		double GetDone() const { return Done; }
		const py::object& GetTask() const { return Task; }

	private:
		double Total = 0.0;
		double Done = 0.0;
		py::object Task = py::none();
	};

	/** Closes a progress display when the C++ scope that owns it ends, also by an error. */
	class FProgressScope
	{
	public:
		template <typename... TArgs>
		explicit FProgressScope(TArgs&&... Args) : Progress(std::forward<TArgs>(Args)...) {}
		~FProgressScope()
		{
			try
			{
				Progress.Close();
			}
			catch (...)
			{
			}
		}
		FProgress* operator->() { return &Progress; }

	private:
		FProgress Progress;
	};

	inline py::object ShowMessage(const py::handle& Message, const char* Type, const char* Category)
	{
		const py::object UnrealModule = Unreal();
		return UnrealModule.attr("EditorDialog").attr("show_message")(
			py::arg("title") = DialogTitle,
			py::arg("message") = WithoutHiddenTexts(Message),
			py::arg("message_type") = UnrealModule.attr("AppMsgType").attr(Type),
			py::arg("message_category") = UnrealModule.attr("AppMsgCategory").attr(Category));
	}

	/** Logs the message and shows it in an OK box (unattended, the editor itself answers and logs it). */
	inline py::object Alert(const py::handle& Message, bool bError)
	{
		bError ? LogErr(Message) : Log(Message);
		return ShowMessage(Message, "OK", bError ? "ERROR" : "INFO");
	}

	/** Asks Yes/No; true when the answer is Yes. */
	inline bool Confirm(const py::handle& Message)
	{
		const py::object Answer = ShowMessage(Message, "YES_NO", "INFO");
		return Answer.equal(Unreal().attr("AppReturnType").attr("YES"));
	}
}
