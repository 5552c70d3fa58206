// Copyright 青石鹤. All Rights Reserved.

#pragma once

// Bounds of one release query: a deadline for the query as a whole that every socket receive
// honours, a time-out for each receive, and a cap on the answer's size.

#include "UpdaterSettings.h"

#include <algorithm>

namespace ZelUpdater
{
	/** Bounds of one release query: the answer's size and the longest wait for one socket read. */
	inline constexpr long long MaxAnswerBytes = 4LL * 1048576;
	inline constexpr long long AnswerChunkBytes = 65536;
	inline constexpr double QueryReadTimeoutSeconds = 30.0;

	/** What a query's receives know: the monotonic time by which the whole query must be done, and the text when it is not. */
	struct FQueryDeadline
	{
		double Deadline = 0.0;
		py::str LateText;
	};

	/**
	 * A raw reader over a response's socket stream whose every receive waits at most until the query's
	 * deadline (and no longer than one read's time-out), so a server trickling bytes cannot stretch it.
	 */
	inline py::object DeadlineReader(const py::object& Raw, const py::object& Socket, const FQueryDeadline& Query)
	{
		const py::object RawBase = Std("io").attr("RawIOBase");
		py::object Class = Std("builtins").attr("type")("DeadlineReader", py::make_tuple(RawBase), py::dict());
		Class.attr("readable") = py::cpp_function([](const py::object&) { return true; }, py::name("readable"), py::is_method(Class));
		Class.attr("readinto") = py::cpp_function(
			[Raw, Socket, Query](const py::object&, const py::object& Buffer) -> py::object
			{
				const auto Left = [&Query]() { return Query.Deadline - Std("time").attr("monotonic")().cast<double>(); };
				const double Wait = Left();
				if (Wait <= 0.0)
				{
					Raise(PyExc_TimeoutError, Query.LateText);
				}
				Socket.attr("settimeout")(std::min(Wait, QueryReadTimeoutSeconds));
				try
				{
					return Raw.attr("readinto")(Buffer);
				}
				catch (py::error_already_set& Error)
				{
					if (Error.matches(PyExc_TimeoutError) && Left() <= 0.0)
					{
						Raise(PyExc_TimeoutError, Query.LateText);
					}
					throw;
				}
			},
			py::name("readinto"), py::is_method(Class));
		Class.attr("close") = py::cpp_function(
			[Raw, RawBase](const py::object& Self)
			{
				Raw.attr("close")();
				RawBase.attr("close")(Self);
			},
			py::name("close"), py::is_method(Class));
		return Class();
	}

	/** An https handler with this TLS context (None: the verifying default) whose responses read through a DeadlineReader. */
	inline py::object DeadlineHttpsHandler(const py::object& Context, const FQueryDeadline& Query)
	{
		const py::object Client = Std("http.client");
		const py::object Responses = py::cpp_function(
			[Client, Query](const py::object& Socket, const py::args& Args, const py::kwargs& Kwargs)
			{
				py::object Response = Client.attr("HTTPResponse")(Socket, *Args, **Kwargs);
				const py::object Raw = Response.attr("fp").attr("detach")();
				Response.attr("fp") = Std("io").attr("BufferedReader")(DeadlineReader(Raw, Socket, Query));
				return Response;
			});
		py::dict Members;
		Members["response_class"] = Responses;
		const py::object Connection = Std("builtins").attr("type")("DeadlineHTTPSConnection", py::make_tuple(Client.attr("HTTPSConnection")), Members);

		const py::object Base = Std("urllib.request").attr("HTTPSHandler");
		py::object Class = Std("builtins").attr("type")("DeadlineHTTPSHandler", py::make_tuple(Base), py::dict());
		Class.attr("https_open") = py::cpp_function(
			[Connection, Context](const py::object& Self, const py::object& Request)
			{ return Self.attr("do_open")(Connection, Request, py::arg("context") = Context); },
			py::name("https_open"), py::is_method(Class));
		return Class();
	}

	/** The whole body of a query's answer; more than MaxAnswerBytes stops the read. */
	inline py::bytes ReadAnswer(const py::object& Response)
	{
		py::list Chunks;
		long long Total = 0;
		const py::object Read = Response.attr("read");
		while (true)
		{
			const py::bytes Chunk = Read(AnswerChunkBytes);
			const long long Length = static_cast<long long>(PyBytes_GET_SIZE(Chunk.ptr()));
			if (Length == 0)
			{
				return py::bytes(py::bytes("").attr("join")(Chunks));
			}
			Total += Length;
			if (Total > MaxAnswerBytes)
			{
				Raise(PyExc_RuntimeError, py::str("发布接口的应答超过 {0} 字节，已停止读取").format(MaxAnswerBytes));
			}
			Chunks.append(Chunk);
		}
	}
}
