// Copyright 青石鹤. All Rights Reserved.

#pragma once

// The package download: streamed to disk in 1 MiB chunks behind a cancellable progress display,
// checked for completeness, retried with growing pauses, never left behind when it fails.

#include "UpdaterReleases.h"
#include "UpdaterRemoval.h"

#include <limits>

namespace ZelUpdater
{
	inline constexpr long long ChunkBytes = 1048576;
	inline constexpr int DownloadTimeoutSeconds = 1800;

	inline double Megabytes(long long Bytes)
	{
		return double(Bytes) / 1048576.0;
	}

	/** An attachment's "size" in bytes; missing, empty, negative or not a whole number counts as unknown (0). */
	inline long long AssetSize(const py::object& Size)
	{
		if (Size.is_none() || py::isinstance<py::bool_>(Size))
		{
			return 0;
		}
		try
		{
			const long long Bytes = py::int_(py::isinstance<py::str>(Size) ? py::object(py::str(Size).attr("strip")()) : Size).cast<long long>();
			return Bytes > 0 ? Bytes : 0;
		}
		catch (py::error_already_set& Error)
		{
			if (!IsOrdinaryError(Error))
			{
				throw;
			}
			return 0;
		}
		catch (const py::cast_error&)
		{
			return 0;
		}
	}

	/** The announced body length (0 when none is sent); an error for one that is no count of bytes a file can hold. */
	inline long long ContentLength(const py::object& Headers)
	{
		const py::str LengthText = TextOf(Headers.attr("get")("Content-Length")).attr("strip")();
		if (py::len(LengthText) == 0)
		{
			return 0;
		}
		const py::int_ Length(LengthText);
		if (Length < py::int_(0) || Length > py::int_(std::numeric_limits<long long>::max()))
		{
			Raise(PyExc_OSError, py::str("服务器声明的长度（Content-Length）超出范围"));
		}
		return Length.cast<long long>();
	}

	/** One attempt: the whole body into Dest; the number of bytes written. */
	inline long long DownloadOnce(const py::object& Url, const py::object& Dest, const py::str& What, long long KnownSize, const FSettings& Settings)
	{
		const py::object Response = OpenUrl(HttpRequest(Url, Settings), py::int_(DownloadTimeoutSeconds), Settings);
		long long Total = 0;
		long long Wanted = 0;
		WithClosing(Response, [&]()
			{
				const long long Expected = ContentLength(Response.attr("headers"));
				if (Expected != 0 && KnownSize != 0 && Expected != KnownSize)
				{
					Raise(PyExc_OSError, py::str("服务器声明的长度 {0} 字节与附件大小 {1} 字节不一致，拒绝下载").format(Expected, KnownSize));
				}
				// Without a Content-Length the attachment's size is what may arrive.
				Wanted = Expected != 0 ? Expected : KnownSize;
				const double Size = Megabytes(Expected);
				FProgressScope Progress(py::str("{0}（{1:.1f} MB）").format(What, Size), py::float_(Size), true, py::float_(0.25));
				Progress->Step(0.0, py::str("开始{0}（{1:.1f} MB）").format(What, Size));
				const py::object File = Std("builtins").attr("open")(Dest, "wb");
				WithClosing(File, [&]()
					{
						const py::object Read = Response.attr("read");
						const py::object Write = File.attr("write");
						while (true)
						{
							if (Progress->Cancelled())
							{
								RaiseCancelled(py::str("用户取消{0}（已下载 {1:.1f} MB）").format(What, Megabytes(Total)));
							}
							const py::bytes Chunk = Read(ChunkBytes);
							const long long ChunkLength = static_cast<long long>(PyBytes_GET_SIZE(Chunk.ptr()));
							if (ChunkLength == 0)
							{
								break;
							}
							if (Wanted != 0 && ChunkLength > Wanted - Total)
							{
								Raise(PyExc_OSError, py::str("收到的数据超过声明的 {0} 字节，已停止下载").format(Wanted));
							}
							Write(Chunk);
							Total += ChunkLength;
							Progress->Step(Megabytes(ChunkLength), py::str("{0} {1:.1f} / {2:.1f} MB").format(What, Megabytes(Total), Size));
						}
					});
			});

		// Without a Content-Length a cut-off body looks complete; the attachment's size tells.
		if (Wanted != 0 && Total != Wanted)
		{
			Raise(PyExc_OSError, py::str("下载不完整（{0}/{1} 字节）").format(Total, Wanted));
		}
		Log(py::str("{0} 完成: {1:.1f} MB").format(What, Megabytes(Total)));
		return Total;
	}

	/** Downloads Url to Dest with up to RETRY attempts; only https addresses are followed. */
	inline long long Download(const py::object& Url, const py::object& Dest, const py::object& WhatObj, const py::object& Size, const FSettings& Settings)
	{
		const py::str What = TextOf(WhatObj);
		const py::str UrlText = TextOf(Url);
		if (py::len(UrlText) == 0)
		{
			Raise(PyExc_RuntimeError, py::str("附件没有下载地址"));
		}
		if (!IsHttps(UrlText))
		{
			Raise(PyExc_RuntimeError, py::str("下载地址不是 https，拒绝下载: {0}").format(UrlText));
		}
		const long long KnownSize = AssetSize(Size);
		const int Attempts = Settings.Retry > 0 ? Settings.Retry : 1;
		py::object Last = py::none();
		for (int Attempt = 1; Attempt <= Attempts; ++Attempt)
		{
			RmFile(Dest);
			try
			{
				return DownloadOnce(UrlText, Dest, What, KnownSize, Settings);
			}
			catch (py::error_already_set& Error)
			{
				if (Error.matches(CancelledType()))
				{
					RmFile(Dest);
					throw;
				}
				if (!IsOrdinaryError(Error))
				{
					throw;
				}
				Last = Error.value();
				CloseErrorResponse(Error);
				LogErr(py::str("{0} 失败（第 {1}/{2} 次）: {3}").format(What, Attempt, Attempts, Last));
			}
			if (Attempt < Attempts)
			{
				Std("time").attr("sleep")(3 * Attempt);
			}
		}
		RmFile(Dest);
		Raise(PyExc_RuntimeError, py::str("{0} 失败（已重试 {1} 次）:\n{2}\n\n常见原因：代理/VPN 或安全软件拦截 HTTPS 长连接、服务端传输中断。\n可尝试：关闭代理后重试；浏览器打开 {3} 确认能下载。")
			.format(What, Attempts, Last, UrlText));
	}
}
