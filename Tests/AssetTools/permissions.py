"""Permission checks for a test run as root: CAP_DAC_OVERRIDE lets root write read-only files, so a
test that needs the check as every other user sees it drops that capability from the calling thread's
effective set (Linux keeps capabilities per thread) and raises it again afterwards."""
import contextlib
import ctypes
import os

_CAPABILITY_VERSION_3 = 0x20080522
_CAP_DAC_OVERRIDE = 1


class _Header(ctypes.Structure):
    _fields_ = [("version", ctypes.c_uint32), ("pid", ctypes.c_int)]


class _Data(ctypes.Structure):
    _fields_ = [("effective", ctypes.c_uint32), ("permitted", ctypes.c_uint32), ("inheritable", ctypes.c_uint32)]


def _libc():
    return ctypes.CDLL(None, use_errno=True)


def _get():
    header, data = _Header(_CAPABILITY_VERSION_3, 0), (_Data * 2)()
    if _libc().capget(ctypes.byref(header), data) != 0:
        raise OSError(ctypes.get_errno(), "capget")
    return header, data


def _set(header, data):
    if _libc().capset(ctypes.byref(header), data) != 0:
        raise OSError(ctypes.get_errno(), "capset")


@contextlib.contextmanager
def permission_bits_enforced():
    """Within the block, this thread cannot write a file whose permission bits forbid it, even as root."""
    if os.geteuid() != 0:
        yield
        return
    header, data = _get()
    saved = data[0].effective
    data[0].effective &= ~(1 << _CAP_DAC_OVERRIDE)
    _set(header, data)
    try:
        yield
    finally:
        header, data = _get()
        data[0].effective = saved
        _set(header, data)
