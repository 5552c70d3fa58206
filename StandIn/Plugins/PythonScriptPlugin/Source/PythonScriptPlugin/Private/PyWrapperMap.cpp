/*
 * Defines the Python class Map and the helper _make_map by running Python source in the module's
 * dict. A Map keeps its items in a dict from a slot, the lower-cased key for str, to the pair of
 * original key and value. Storing 'Foo': 1 and then 'FOO': 2 leaves one pair, ('FOO', 2), in slot
 * 'foo'. Each changing method ends in _sync, which writes the whole map back through the owner's
 * descriptor when there is an owner.
 */
#include "PyWrapperMap.h"

namespace PyWrapperMap
{
namespace
{
	// String keys hash and compare without case, as FString keys of a TMap do; adding a key
	// that is already present replaces the stored key and value, as TMap::Add does.
	const char* const MapSource = R"PY(
import collections.abc as _collections_abc


class Map(_collections_abc.MutableMapping):
    """An engine map (TMap) of one key and one value type; str keys ignore case."""
    __slots__ = ('_key_type', '_value_type', '_items', '_owner')

    def __init__(self, key_type, value_type, items=None):
        _check_element_type('Map', key_type)
        _check_element_type('Map', value_type)
        self._key_type = key_type
        self._value_type = value_type
        self._items = {}
        self._owner = None
        if items is not None:
            pairs = items.items() if isinstance(items, _collections_abc.Mapping) else items
            for key, value in pairs:
                self._store(key, value)

    @classmethod
    def cast(cls, key_type, value_type, obj):
        return cls(key_type, value_type, obj)

    @property
    def key_type(self):
        return self._key_type

    @property
    def value_type(self):
        return self._value_type

    @staticmethod
    def _slot(key):
        return key.lower() if isinstance(key, str) else key

    def _store(self, key, value):
        key = _coerce(self._key_type, key, 'Map key')
        value = _coerce(self._value_type, value, 'Map[{!r}]'.format(key))
        self._items[self._slot(key)] = (key, value)

    def _sync(self):
        if self._owner is not None:
            owner, descriptor = self._owner
            descriptor._write(owner, self)

    def __getitem__(self, key):
        try:
            return self._items[self._slot(_coerce(self._key_type, key, 'Map key'))][1]
        except KeyError:
            raise KeyError(key) from None

    def __setitem__(self, key, value):
        self._store(key, value)
        self._sync()

    def __delitem__(self, key):
        try:
            del self._items[self._slot(_coerce(self._key_type, key, 'Map key'))]
        except KeyError:
            raise KeyError(key) from None
        self._sync()

    def __contains__(self, key):
        try:
            return self._slot(_coerce(self._key_type, key, 'Map key')) in self._items
        except TypeError:
            return False

    def __iter__(self):
        return iter([pair[0] for pair in self._items.values()])

    def __len__(self):
        return len(self._items)

    def __repr__(self):
        return '{' + ', '.join('{!r}: {!r}'.format(k, v) for k, v in self._items.values()) + '}'

    def clear(self):
        self._items.clear()
        self._sync()

    def update(self, other=(), **kwargs):
        pairs = other.items() if isinstance(other, _collections_abc.Mapping) else other
        for key, value in pairs:
            self._store(key, value)
        for key, value in kwargs.items():
            self._store(key, value)
        self._sync()

    def copy(self):
        return Map(self._key_type, self._value_type, self)

    def __copy__(self):
        return self.copy()

    def __reduce__(self):
        return (Map, (self._key_type, self._value_type, dict(self.items())))


def _make_map(key_type, value_type, pairs, owner):
    result = Map(object, object)
    result._key_type = key_type
    result._value_type = value_type
    for key, value in pairs:
        result._items[Map._slot(key)] = (key, value)
    result._owner = owner
    return result
)PY";
}

// Map looks up _check_element_type and _coerce as module globals when it is used, so both must be
// in InModuleDict before the first Map is made. _make_map fills the items directly, without
// coercing them, and sets the owner last, so filling triggers no write-back. A copy has no owner,
// and changes to it stay local.
bool DefineTypes(PyObject* InModuleDict)
{
	// The same dict serves as globals and locals, so the class and the helper land in the module
	// and their functions find its other names there.
	FPyObjectPtr Result = FPyObjectPtr::StealReference(PyRun_String(MapSource, Py_file_input, InModuleDict, InModuleDict));
	// A run that succeeds returns None, a real object, so a null result means that the source
	// raised; the exception stays set for the caller.
	return static_cast<bool>(Result);
}
}
