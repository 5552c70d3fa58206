/*
 * Defines the immutable Python classes Name and Text by running Python source in the module's
 * dict. Name keeps its text as given together with a lower-cased key, and compares and hashes by
 * the key alone, so Name('Foo') equals Name('FOO') while str() still gives each spelling. An empty
 * string becomes 'None', which makes Name('') equal to Name(). Text compares and hashes by its
 * exact text, so case matters there.
 */
#include "PyWrapperName.h"

namespace PyWrapperName
{
namespace
{
	// FName compares without case and FName("") is NAME_None, whose text is "None".
	const char* const NameSource = R"PY(
class Name:
    """An engine name (FName): compares and hashes without regard to case; str() gives its text."""
    __slots__ = ('_text', '_key')

    def __init__(self, value='None'):
        if isinstance(value, Name):
            text = value._text
        elif isinstance(value, str):
            text = value
        else:
            raise TypeError("Name: parameter 'value': expected str or Name, got {}".format(type(value).__name__))
        if text == '':
            text = 'None'
        object.__setattr__(self, '_text', text)
        object.__setattr__(self, '_key', text.lower())

    @classmethod
    def cast(cls, value):
        return value if isinstance(value, cls) else cls(value)

    def __setattr__(self, name, value):
        raise AttributeError("Name: names are immutable")

    def is_none(self):
        return self._key == 'none'

    def is_valid(self):
        return True

    def __str__(self):
        return self._text

    def __repr__(self):
        return 'Name({!r})'.format(self._text)

    def __format__(self, spec):
        return format(self._text, spec)

    def __hash__(self):
        return hash(self._key)

    def _other_key(self, other):
        if isinstance(other, Name):
            return other._key
        if isinstance(other, str):
            return (other or 'None').lower()
        return None

    def __eq__(self, other):
        key = self._other_key(other)
        return NotImplemented if key is None else self._key == key

    def __ne__(self, other):
        key = self._other_key(other)
        return NotImplemented if key is None else self._key != key

    def __lt__(self, other):
        key = self._other_key(other)
        return NotImplemented if key is None else self._key < key

    def __reduce__(self):
        return (Name, (self._text,))


class Text:
    """Engine display text (FText); built from a str, str() gives its text."""
    __slots__ = ('_text',)

    def __init__(self, value=''):
        if isinstance(value, (str, Text, Name)):
            text = str(value)
        else:
            raise TypeError("Text: parameter 'value': expected str or Text, got {}".format(type(value).__name__))
        object.__setattr__(self, '_text', text)

    @classmethod
    def cast(cls, value):
        return value if isinstance(value, cls) else cls(value)

    def __setattr__(self, name, value):
        raise AttributeError("Text: texts are immutable")

    def is_empty(self):
        return not self._text

    def __str__(self):
        return self._text

    def __repr__(self):
        return 'Text({!r})'.format(self._text)

    def __format__(self, spec):
        return format(self._text, spec)

    def __hash__(self):
        return hash(self._text)

    def __eq__(self, other):
        if isinstance(other, (Text, str)):
            return self._text == str(other)
        return NotImplemented

    def __ne__(self, other):
        result = self.__eq__(other)
        return result if result is NotImplemented else not result

    def __reduce__(self):
        return (Text, (self._text,))
)PY";
}

// Both classes block attribute assignment, so their constructors store the slots through
// object.__setattr__; a plain assignment to self would raise. For the same reason __reduce__
// rebuilds a copied or unpickled value through the constructor instead of restoring its slots.
// cast() returns an existing instance unchanged, which immutability allows.
bool DefineTypes(PyObject* InModuleDict)
{
	// Name and Text refer to each other and to themselves as module globals when their methods
	// run, so the dict has to serve as globals as well as locals.
	FPyObjectPtr Result = FPyObjectPtr::StealReference(PyRun_String(NameSource, Py_file_input, InModuleDict, InModuleDict));
	// Only success matters here: the run's result is None, and null means an exception is set.
	return static_cast<bool>(Result);
}
}
