"""C++ types of reflected members and parameters, and the property kinds they map to."""

from dataclasses import dataclass, field

from UhtLexer import UhtError

# Property flags (EPropertyFlags) the tool sets.
CPF_Edit = 0x0000000000000001
CPF_ConstParm = 0x0000000000000002
CPF_BlueprintVisible = 0x0000000000000004
CPF_ExportObject = 0x0000000000000008
CPF_BlueprintReadOnly = 0x0000000000000010
CPF_Net = 0x0000000000000020
CPF_EditFixedSize = 0x0000000000000040
CPF_Parm = 0x0000000000000080
CPF_OutParm = 0x0000000000000100
CPF_ZeroConstructor = 0x0000000000000200
CPF_ReturnParm = 0x0000000000000400
CPF_DisableEditOnTemplate = 0x0000000000000800
CPF_Transient = 0x0000000000002000
CPF_Config = 0x0000000000004000
CPF_DisableEditOnInstance = 0x0000000000010000
CPF_EditConst = 0x0000000000020000
CPF_GlobalConfig = 0x0000000000040000
CPF_InstancedReference = 0x0000000000080000
CPF_DuplicateTransient = 0x0000000000200000
CPF_SaveGame = 0x0000000001000000
CPF_NoClear = 0x0000000002000000
CPF_ReferenceParm = 0x0000000008000000
CPF_BlueprintAssignable = 0x0000000010000000
CPF_IsPlainOldData = 0x0000000040000000
CPF_RepSkip = 0x0000000080000000
CPF_RepNotify = 0x0000000100000000
CPF_Interp = 0x0000000200000000
CPF_NonTransactional = 0x0000000400000000
CPF_EditorOnly = 0x0000000800000000
CPF_NoDestructor = 0x0000001000000000
CPF_AssetRegistrySearchable = 0x0000010000000000
CPF_SimpleDisplay = 0x0000020000000000
CPF_AdvancedDisplay = 0x0000040000000000
CPF_BlueprintCallable = 0x0000100000000000
CPF_BlueprintAuthorityOnly = 0x0000200000000000
CPF_TextExportTransient = 0x0000400000000000
CPF_NonPIEDuplicateTransient = 0x0000800000000000
CPF_ExposeOnSpawn = 0x0001000000000000
CPF_PersistentInstance = 0x0002000000000000
CPF_UObjectWrapper = 0x0004000000000000
CPF_HasGetValueTypeHash = 0x0008000000000000
CPF_NativeAccessSpecifierPublic = 0x0010000000000000
CPF_NativeAccessSpecifierProtected = 0x0020000000000000
CPF_NativeAccessSpecifierPrivate = 0x0040000000000000
CPF_SkipSerialization = 0x0080000000000000
CPF_TObjectPtr = 0x0100000000000000

_POD = CPF_ZeroConstructor | CPF_IsPlainOldData | CPF_NoDestructor | CPF_HasGetValueTypeHash

# C++ type name -> (property class, implied flags)
FUNDAMENTAL_TYPES = {
    'bool': ('FBoolProperty', _POD),
    'int8': ('FInt8Property', _POD),
    'int16': ('FInt16Property', _POD),
    'int32': ('FIntProperty', _POD),
    'int': ('FIntProperty', _POD),
    'int64': ('FInt64Property', _POD),
    'uint8': ('FByteProperty', _POD),
    'uint16': ('FUInt16Property', _POD),
    'uint32': ('FUInt32Property', _POD),
    'uint64': ('FUInt64Property', _POD),
    'float': ('FFloatProperty', _POD),
    'double': ('FDoubleProperty', _POD),
    'FString': ('FStrProperty', CPF_ZeroConstructor | CPF_HasGetValueTypeHash),
    'FName': ('FNameProperty', _POD),
    'FText': ('FTextProperty', 0),
}

UNSUPPORTED_TEMPLATES = ('TWeakObjectPtr', 'TSoftObjectPtr', 'TSoftClassPtr', 'TLazyObjectPtr',
                         'TScriptInterface', 'TOptional', 'TFieldPath', 'TSharedPtr', 'TSharedRef',
                         'TUniquePtr', 'TWeakPtr', 'TFunction', 'TVariant')


@dataclass
class TypeExpr:
    """A parsed C++ type: a (possibly scoped) name with template arguments and qualifiers."""
    name: str
    args: list = field(default_factory=list)
    const: bool = False
    pointer: int = 0
    pointee_const: bool = False
    reference: bool = False
    rvalue_reference: bool = False
    line: int = 0

    def base_text(self):
        text = self.name
        if self.args:
            text += '<' + ', '.join(arg.full_text() for arg in self.args) + '>'
        return text

    def full_text(self):
        """The type as C++ text, qualifiers included."""
        text = self.base_text()
        if self.pointer:
            if self.pointee_const:
                text = 'const ' + text
            text += '*' * self.pointer
            if self.const:
                text += ' const'
        elif self.const:
            text = 'const ' + text
        if self.reference:
            text += '&'
        if self.rvalue_reference:
            text += '&&'
        return text

    def value_text(self):
        """The type of a variable holding the value: no top-level const or reference."""
        text = self.base_text()
        if self.pointer:
            if self.pointee_const:
                text = 'const ' + text
            text += '*' * self.pointer
        return text


def parse_type(tokens, start, line):
    """Parses a type starting at tokens[start]; returns (TypeExpr, index after it)."""
    i = start
    leading_const = False
    while i < len(tokens) and tokens[i].kind == 'ident' and tokens[i].text in ('const', 'class', 'struct', 'enum', 'typename', 'volatile', 'mutable'):
        if tokens[i].text == 'const':
            leading_const = True
        if tokens[i].text == 'volatile':
            raise UhtError(tokens[i].line, "'volatile' is not supported on reflected types")
        i += 1
    if i >= len(tokens) or tokens[i].kind != 'ident':
        raise UhtError(tokens[min(i, len(tokens) - 1)].line if tokens else line, 'expected a type')
    name_parts = [tokens[i].text]
    type_line = tokens[i].line
    i += 1
    # 'unsigned int' and similar spellings are not engine types.
    if name_parts[0] in ('unsigned', 'signed', 'long', 'short', 'char', 'wchar_t'):
        raise UhtError(type_line, "'%s' is not a supported type; use the engine's sized integer types (int32, uint8, ...)" % name_parts[0])
    while i + 1 < len(tokens) and tokens[i].is_punct('::') and tokens[i + 1].kind == 'ident':
        name_parts.append(tokens[i + 1].text)
        i += 2
    expr = TypeExpr('::'.join(name_parts), line=type_line)
    if i < len(tokens) and tokens[i].is_punct('<'):
        i += 1
        while True:
            arg, i = parse_type(tokens, i, type_line)
            expr.args.append(arg)
            if i < len(tokens) and tokens[i].is_punct(','):
                i += 1
                continue
            if i < len(tokens) and tokens[i].is_punct('>'):
                i += 1
                break
            raise UhtError(type_line, "malformed template arguments of '%s'" % expr.name)
    if leading_const:
        expr.const = True
    while i < len(tokens):
        token = tokens[i]
        if token.is_ident('const'):
            expr.const = True
            i += 1
        elif token.is_punct('*'):
            if expr.pointer == 0:
                expr.pointee_const = expr.const
                expr.const = False
            expr.pointer += 1
            i += 1
        elif token.is_punct('&'):
            expr.reference = True
            i += 1
        elif token.is_punct('&&'):
            expr.rvalue_reference = True
            i += 1
        else:
            break
    return expr, i


@dataclass
class PropertyType:
    """What a C++ type becomes in reflection."""
    property_class: str
    cpp: TypeExpr
    flags: int = 0
    enum_type: str = None        # C++ enum type of enum and enum-as-byte properties
    struct_type: str = None      # C++ struct type of struct properties
    object_class: str = None     # class of object properties (the UClass for class properties)
    meta_class: str = None       # class of TSubclassOf / UClass* properties
    inner: list = field(default_factory=list)  # container element types
    container_text: str = None   # C++ type of a container, for its operations


def classify(expr, known_enums, known_structs, allow_container=True, what='property'):
    """Maps a TypeExpr to a PropertyType; raises UhtError for types reflection cannot hold.
    known_enums maps enum names to their C++ form ('EnumClass', 'Namespaced', 'Regular')."""
    line = expr.line
    name = expr.name
    if expr.pointer > 1:
        raise UhtError(line, "pointers to pointers are not supported (%s)" % expr.full_text())
    if name in UNSUPPORTED_TEMPLATES:
        raise UhtError(line, "'%s' is not supported as a %s type by this header tool" % (name, what))

    if expr.pointer == 1:
        if name == 'UClass':
            return PropertyType('FClassProperty', expr, flags=_POD, object_class='UClass', meta_class='UObject')
        if _is_object_class_name(name):
            return PropertyType('FObjectProperty', expr, flags=_POD, object_class=name)
        raise UhtError(line, "'%s' is not a supported %s type (only object pointers may be pointers)" % (expr.full_text(), what))

    if name in FUNDAMENTAL_TYPES and not expr.args:
        property_class, flags = FUNDAMENTAL_TYPES[name]
        return PropertyType(property_class, expr, flags=flags)

    if name == 'TObjectPtr':
        _expect_args(expr, 1)
        target = expr.args[0]
        if target.pointer or target.args:
            raise UhtError(line, "TObjectPtr takes a class, not '%s'" % target.full_text())
        if target.name == 'UClass':
            return PropertyType('FClassProperty', expr, flags=_POD | CPF_TObjectPtr | CPF_UObjectWrapper, object_class='UClass', meta_class='UObject')
        if not _is_object_class_name(target.name):
            raise UhtError(line, "TObjectPtr of '%s': the type is not a UObject class" % target.name)
        return PropertyType('FObjectProperty', expr, flags=_POD | CPF_TObjectPtr | CPF_UObjectWrapper, object_class=target.name)

    if name == 'TSubclassOf':
        _expect_args(expr, 1)
        target = expr.args[0]
        if target.pointer or not _is_object_class_name(target.name):
            raise UhtError(line, "TSubclassOf of '%s': the type is not a UObject class" % target.full_text())
        return PropertyType('FClassProperty', expr, flags=_POD | CPF_UObjectWrapper, object_class='UClass', meta_class=target.name)

    if name == 'TEnumAsByte':
        _expect_args(expr, 1)
        target = expr.args[0]
        if target.pointer or target.args:
            raise UhtError(line, "TEnumAsByte takes an enum, not '%s'" % target.full_text())
        return PropertyType('FByteProperty', expr, flags=_POD, enum_type=target.name)

    if name in ('TArray', 'TMap', 'TSet'):
        if not allow_container:
            raise UhtError(line, "nested containers are not supported (%s)" % expr.full_text())
        count = {'TArray': 1, 'TSet': 1, 'TMap': 2}[name]
        _expect_args(expr, count)
        inner = []
        for arg in expr.args:
            if arg.const or arg.reference:
                raise UhtError(line, "container elements cannot be const or references (%s)" % expr.full_text())
            inner.append(classify(arg, known_enums, known_structs, allow_container=False, what='container element'))
        if name != 'TArray':
            for element in inner[:1]:
                if element.property_class in ('FTextProperty', 'FBoolProperty') and name == 'TSet':
                    raise UhtError(line, "%s cannot be an element of a TSet" % element.cpp.full_text())
            if inner[0].property_class == 'FTextProperty':
                raise UhtError(line, "FText cannot be a key of a %s" % name)
        property_class = {'TArray': 'FArrayProperty', 'TMap': 'FMapProperty', 'TSet': 'FSetProperty'}[name]
        return PropertyType(property_class, expr, flags=CPF_ZeroConstructor if name == 'TArray' else 0,
                            inner=inner, container_text=expr.base_text())

    if expr.args:
        raise UhtError(line, "Unrecognized type '%s' - type must be a UCLASS, USTRUCT, UENUM, or global delegate." % expr.full_text())

    if name in known_enums:
        form = known_enums[name]
        if form != 'EnumClass':
            raise UhtError(line, "You cannot use the raw enum name '%s' as a type for member variables, instead use TEnumAsByte or a C++11 enum class with an explicit underlying type." % name)
        return PropertyType('FEnumProperty', expr, flags=_POD, enum_type=name)
    if name in known_structs:
        return PropertyType('FStructProperty', expr, struct_type=name)
    short = name.split('::')[-1]
    if '::' in name and short == 'Type':
        raise UhtError(line, "You cannot use the raw enum name '%s' as a type for member variables, instead use TEnumAsByte or a C++11 enum class with an explicit underlying type." % name)
    if short.startswith('E') and len(short) > 1 and short[1].isupper():
        return PropertyType('FEnumProperty', expr, flags=_POD, enum_type=name)
    if short.startswith('F') and len(short) > 1 and short[1].isupper():
        return PropertyType('FStructProperty', expr, struct_type=name)
    if _is_object_class_name(name):
        raise UhtError(line, "'%s' is an object class: reference objects through a pointer or TObjectPtr" % name)
    raise UhtError(line, "Unrecognized type '%s' - type must be a UCLASS, USTRUCT, UENUM, or global delegate." % expr.full_text())


def _expect_args(expr, count):
    if len(expr.args) != count:
        raise UhtError(expr.line, "'%s' takes %d template argument(s)" % (expr.name, count))


def _is_object_class_name(name):
    short = name.split('::')[-1]
    return len(short) > 1 and short[0] in 'UA' and short[1].isupper()


def default_value_text(tokens, param_name, property_type, line):
    """The engine's text form of a C++ default argument, stored as "CPP_Default_<Param>"."""
    text = ''.join(token.text if token.kind != 'ident' else ' ' + token.text + ' ' for token in tokens).strip()
    compact = ''.join(token.text for token in tokens)
    kind = property_type.property_class

    def string_literal_value(literal):
        body = literal
        for prefix in ('u8', 'u', 'U', 'L'):
            if body.startswith(prefix + '"'):
                body = body[len(prefix):]
        body = body[1:-1]
        out = []
        i = 0
        while i < len(body):
            c = body[i]
            if c == '\\' and i + 1 < len(body):
                i += 1
                out.append({'n': '\n', 't': '\t', 'r': '\r'}.get(body[i], body[i]))
            else:
                out.append(c)
            i += 1
        return ''.join(out)

    def single_string(toks):
        # "x", TEXT("x"), FString(TEXT("x")), FString("x"), FName(TEXT("x")), FText::FromString(...), INVTEXT("x")
        strings = [t for t in toks if t.kind == 'string']
        if len(strings) == 1:
            allowed = {'TEXT', 'FString', 'FName', 'FText', 'FromString', 'INVTEXT', 'AsCultureInvariant'}
            if all(t.kind == 'string' or (t.kind == 'ident' and t.text in allowed) or (t.kind == 'punct' and t.text in '()::') for t in toks):
                return string_literal_value(strings[0].text)
        return None

    if kind in ('FStrProperty', 'FNameProperty', 'FTextProperty'):
        if compact in ('FString()', 'TEXT("")', '""', 'FText()', 'FText::GetEmpty()', 'FName()'):
            return ''
        if compact == 'NAME_None':
            return 'None'
        value = single_string(tokens)
        if value is not None:
            if kind == 'FTextProperty' and compact.startswith('INVTEXT'):
                return 'INVTEXT("%s")' % value
            return value
    elif kind == 'FBoolProperty':
        if compact in ('true', 'false'):
            return compact
    elif kind in ('FFloatProperty', 'FDoubleProperty'):
        number = compact.rstrip('fF')
        try:
            return '%f' % float(number)
        except ValueError:
            pass
    elif kind in ('FIntProperty', 'FInt8Property', 'FInt16Property', 'FInt64Property', 'FUInt16Property',
                  'FUInt32Property', 'FUInt64Property') or (kind == 'FByteProperty' and not property_type.enum_type):
        number = compact.rstrip('uUlL')
        try:
            return str(int(number, 0))
        except ValueError:
            pass
    elif kind in ('FEnumProperty', 'FByteProperty'):
        names = [t.text for t in tokens if t.kind == 'ident']
        if names and all(t.kind == 'ident' or t.is_punct('::') for t in tokens):
            return names[-1]
    elif kind in ('FObjectProperty', 'FClassProperty'):
        if compact in ('nullptr', 'NULL'):
            return 'None'
    elif kind == 'FStructProperty':
        if compact in (property_type.struct_type + '()', property_type.struct_type + '{}'):
            return ''
        value = _math_struct_default(property_type.struct_type, compact)
        if value is not None:
            return value
        # The engine's math constants and component constructors, as "X,Y,Z".
        constants = {
            'FVector::ZeroVector': (0, 0, 0), 'FVector::OneVector': (1, 1, 1), 'FVector::UpVector': (0, 0, 1),
            'FVector::ForwardVector': (1, 0, 0), 'FVector::RightVector': (0, 1, 0), 'FRotator::ZeroRotator': (0, 0, 0),
        }
        if compact in constants:
            return ','.join('%f' % v for v in constants[compact])
        for struct_name in ('FVector', 'FRotator'):
            if compact.startswith(struct_name + '(') and compact.endswith(')'):
                try:
                    values = [float(part.rstrip('fF')) for part in compact[len(struct_name) + 1:-1].split(',')]
                except ValueError:
                    break
                if len(values) == 1:
                    values = values * 3
                if len(values) == 3:
                    return ','.join('%f' % v for v in values)
    raise UhtError(line, "C++ Default parameter not parsed: %s '%s'" % (param_name, text))


# The engine's header tool knows the constants and constructors of a few Core math structures.
_MATH_STRUCT_FIELDS = {'FVector2D': ('X', 'Y'), 'FLinearColor': ('R', 'G', 'B', 'A')}
_MATH_STRUCT_CONSTANTS = {
    'FVector2D::ZeroVector': (0, 0), 'FVector2D::UnitVector': (1, 1),
    'FLinearColor::White': (1, 1, 1, 1), 'FLinearColor::Black': (0, 0, 0, 1), 'FLinearColor::Transparent': (0, 0, 0, 0),
}


def _math_struct_default(struct_type, compact):
    fields = _MATH_STRUCT_FIELDS.get(struct_type)
    if fields is None:
        return None
    values = _MATH_STRUCT_CONSTANTS.get(compact)
    if values is None and compact.startswith(struct_type + '(') and compact.endswith(')'):
        try:
            values = tuple(float(part.rstrip('fF')) for part in compact[len(struct_type) + 1:-1].split(','))
        except ValueError:
            return None
        if struct_type == 'FLinearColor' and len(values) == 3:
            values += (1.0,)
    if values is None or len(values) != len(fields):
        return None
    return '(%s)' % ','.join('%s=%f' % (name, value) for name, value in zip(fields, values))
