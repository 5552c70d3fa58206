/*
 * Holds the Python source of the typed containers and runs it in a module dict. Array and Set
 * derive from list and set; their overridden mutators coerce incoming elements, change the
 * built-in container and then call _sync. With an owner set, _sync passes the whole container to
 * descriptor._write; without one it does nothing. Containers built from Python start without an
 * owner, while _make_array and _make_set attach the one they are given.
 */
#include "PyWrapperArray.h"

namespace PyWrapperArray
{
namespace
{
	// A container read from a property keeps (owner, descriptor) and writes every change back,
	// as the engine's containers refer to the memory of their owner.
	const char* const ArraySource = R"PY(
def _coerce(element_type, value, where):
    """Checks (and where the engine converts, converts) one container element."""
    if element_type is object:
        return value
    if element_type is bool:
        if isinstance(value, bool):
            return value
    elif element_type is int:
        if isinstance(value, int) and not isinstance(value, bool):
            return value
        if isinstance(value, EnumBase):
            return int(value)
    elif element_type is float:
        if isinstance(value, (int, float)) and not isinstance(value, bool):
            return float(value)
    elif element_type is str:
        if isinstance(value, str):
            return value
        if isinstance(value, (Name, Text)):
            return str(value)
    elif element_type is Name:
        if isinstance(value, (str, Name)):
            return Name(value)
    elif element_type is Text:
        if isinstance(value, (str, Text, Name)):
            return Text(value)
    elif isinstance(element_type, type) and issubclass(element_type, EnumBase):
        if isinstance(value, element_type):
            return value
        if isinstance(value, int) and not isinstance(value, bool):
            return element_type(value)
    elif isinstance(element_type, type) and issubclass(element_type, _ObjectBase):
        if value is None or isinstance(value, element_type):
            return value
    elif isinstance(value, element_type):
        return value
    raise TypeError('{}: expected {}, got {}'.format(where, element_type.__name__, type(value).__name__))


def _check_element_type(owner, element_type):
    if not isinstance(element_type, type):
        raise TypeError("{}: parameter 'type': expected a type, got {}".format(owner, type(element_type).__name__))


class Array(list):
    """An engine array (TArray) of one element type: a list whose elements are checked on the way in."""
    __slots__ = ('_element_type', '_owner')

    def __init__(self, type, items=()):
        _check_element_type('Array', type)
        self._element_type = type
        self._owner = None
        list.__init__(self, (_coerce(type, item, 'Array[{}]'.format(index)) for index, item in enumerate(items)))

    @classmethod
    def cast(cls, type, obj):
        return cls(type, obj)

    @property
    def element_type(self):
        return self._element_type

    def _sync(self):
        if self._owner is not None:
            owner, descriptor = self._owner
            descriptor._write(owner, self)

    def copy(self):
        return Array(self._element_type, self)

    def __copy__(self):
        return self.copy()

    def append(self, value):
        list.append(self, _coerce(self._element_type, value, 'Array.append: parameter \'value\''))
        self._sync()

    def extend(self, values):
        list.extend(self, [_coerce(self._element_type, v, 'Array.extend: parameter \'iterable\'[{}]'.format(i)) for i, v in enumerate(values)])
        self._sync()

    def insert(self, index, value):
        list.insert(self, index, _coerce(self._element_type, value, 'Array.insert: parameter \'value\''))
        self._sync()

    def __setitem__(self, index, value):
        if isinstance(index, slice):
            value = [_coerce(self._element_type, v, 'Array[{}]'.format(i)) for i, v in enumerate(value)]
        else:
            value = _coerce(self._element_type, value, 'Array[{}]'.format(index))
        list.__setitem__(self, index, value)
        self._sync()

    def __delitem__(self, index):
        list.__delitem__(self, index)
        self._sync()

    def __iadd__(self, values):
        self.extend(values)
        return self

    def pop(self, index=-1):
        value = list.pop(self, index)
        self._sync()
        return value

    def remove(self, value):
        list.remove(self, value)
        self._sync()

    def clear(self):
        list.clear(self)
        self._sync()

    def sort(self, *args, **kwargs):
        list.sort(self, *args, **kwargs)
        self._sync()

    def reverse(self):
        list.reverse(self)
        self._sync()

    def __reduce__(self):
        return (Array, (self._element_type, list(self)))


class Set(set):
    """An engine set (TSet) of one element type: a set whose elements are checked on the way in."""
    __slots__ = ('_element_type', '_owner')

    def __init__(self, type, items=()):
        _check_element_type('Set', type)
        self._element_type = type
        self._owner = None
        set.__init__(self, (_coerce(type, item, 'Set element') for item in items))

    @classmethod
    def cast(cls, type, obj):
        return cls(type, obj)

    @property
    def element_type(self):
        return self._element_type

    def _sync(self):
        if self._owner is not None:
            owner, descriptor = self._owner
            descriptor._write(owner, self)

    def copy(self):
        return Set(self._element_type, self)

    def add(self, value):
        set.add(self, _coerce(self._element_type, value, 'Set.add: parameter \'value\''))
        self._sync()

    def update(self, *iterables):
        for values in iterables:
            set.update(self, [_coerce(self._element_type, v, 'Set.update: element') for v in values])
        self._sync()

    def discard(self, value):
        set.discard(self, value)
        self._sync()

    def remove(self, value):
        set.remove(self, value)
        self._sync()

    def pop(self):
        value = set.pop(self)
        self._sync()
        return value

    def clear(self):
        set.clear(self)
        self._sync()

    def __reduce__(self):
        return (Set, (self._element_type, list(self)))


def _make_array(element_type, items, owner):
    result = Array(object)
    result._element_type = element_type
    list.extend(result, items)
    result._owner = owner
    return result


def _make_set(element_type, items, owner):
    result = Set(object)
    result._element_type = element_type
    set.update(result, items)
    result._owner = owner
    return result
)PY";
}

// _coerce decides what an element type accepts. bool is a subclass of int in Python, so it is
// excluded by hand: Array(int, [1, True]) fails at index 1 with "Array[1]: expected int, got
// bool", while Array(float, [2]) stores 2.0. extend coerces its whole input before touching the
// list, so one bad element leaves the array unchanged. _make_array and _make_set start from an
// object-typed container, fill it through the base class and set the owner last, so the given
// items are neither checked nor written back. copy and cast give containers without an owner,
// whose changes stay local.
bool DefineTypes(PyObject* InModuleDict)
{
	// The same dict serves as globals and locals, so the definitions land in the module and the
	// methods can find _coerce and each other there. With a separate locals dict those lookups
	// would fail. Name, Text, EnumBase and _ObjectBase are looked up only when _coerce reaches
	// them, so running the source does not need them, but they must be in this dict before such
	// elements are checked. Py_file_input lets the text hold a series of statements.
	FPyObjectPtr Result = FPyObjectPtr::StealReference(PyRun_String(ArraySource, Py_file_input, InModuleDict, InModuleDict));
	// On success the result is a reference to None, released on return, while the dict keeps the
	// definitions alive. Null means the source raised; the Python error is left pending for the
	// caller to report or clear.
	return static_cast<bool>(Result);
}
}
