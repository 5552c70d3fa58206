// Copyright 青石鹤. All Rights Reserved.

#pragma once

// The package download: streamed to disk in 1 MiB chunks behind a cancellable progress display,
// checked for completeness, retried with growing pauses, never left behind when it fails.

#include "UpdaterReleases.h"
#include "UpdaterRemoval.h"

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

	/** One attempt: the whole body into Dest; the number of bytes written. */
	inline long long DownloadOnce(const py::object& Url, const py::object& Dest, const py::str& What, long long KnownSize, const FSettings& Settings)
	{
		py::object Response = OpenUrl(HttpRequest(Url, Settings), py::int_(DownloadTimeoutSeconds), Settings);
		long long Total = 0;
		long long Expected = 0;
		try
		{
			const py::object Length = Response.attr("headers").attr("get")("Content-Length");
			const py::str LengthText = TextOf(Length).attr("strip")();
			Expected = py::len(LengthText) > 0 ? py::int_(LengthText).cast<long long>() : 0;
			const double Size = Megabytes(Expected);
			{
				FProgressScope Progress(py::str("{0}（{1:.1f} MB）").format(What, Size), py::float_(Size), true, py::float_(0.25));
				Progress->Step(0.0, py::str("开始{0}（{1:.1f} MB）").format(What, Size));
				py::object File = Std("builtins").attr("open")(Dest, "wb");
				try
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
						const long long Length_ = static_cast<long long>(PyBytes_GET_SIZE(Chunk.ptr()));
						if (Length_ == 0)
						{
							break;
						}
						Write(Chunk);
						Total += Length_;
						Progress->Step(Megabytes(Length_), py::str("{0} {1:.1f} / {2:.1f} MB").format(What, Megabytes(Total), Size));
					}
				}
				catch (...)
				{
					File.attr("close")();
					throw;
				}
				File.attr("close")();
			}
		}
		catch (...)
		{
			Response.attr("close")();
			throw;
		}
		Response.attr("close")();

		// Without a Content-Length a cut-off body looks complete; the attachment's size tells.
		const long long Wanted = Expected != 0 ? Expected : KnownSize;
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
