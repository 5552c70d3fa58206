"""Reads the reflected declarations of one header: UENUM, USTRUCT, UCLASS with their
UPROPERTY and UFUNCTION members, specifiers, metadata and comments."""

import os
from dataclasses import dataclass, field

from UhtLexer import UhtError, tokenize, resolve_conditionals
from UhtToolTip import comment_to_tooltip, join_comments
import UhtTypes as T

# Function flags (EFunctionFlags) the tool sets.
FUNC_Final = 0x00000001
FUNC_BlueprintAuthorityOnly = 0x00000004
FUNC_BlueprintCosmetic = 0x00000008
FUNC_Exec = 0x00000200
FUNC_Native = 0x00000400
FUNC_Static = 0x00002000
FUNC_Public = 0x00020000
FUNC_Private = 0x00040000
FUNC_Protected = 0x00080000
FUNC_HasOutParms = 0x00400000
FUNC_HasDefaults = 0x00800000
FUNC_BlueprintCallable = 0x04000000
FUNC_BlueprintPure = 0x10000000
FUNC_EditorOnly = 0x20000000
FUNC_Const = 0x40000000

# Class flags (EClassFlags) the tool sets.
CLASS_Abstract = 0x00000001
CLASS_DefaultConfig = 0x00000002
CLASS_Config = 0x00000004
CLASS_Transient = 0x00000008
CLASS_ProjectUserConfig = 0x00000040
CLASS_NotPlaceable = 0x00000200
CLASS_PerObjectConfig = 0x00000400
CLASS_EditInlineNew = 0x00001000
CLASS_CollapseCategories = 0x00002000
CLASS_Const = 0x00010000
CLASS_MinimalAPI = 0x00080000
CLASS_RequiredAPI = 0x00100000
CLASS_DefaultToInstanced = 0x00200000
CLASS_Hidden = 0x01000000
CLASS_Deprecated = 0x02000000
CLASS_HideDropDown = 0x04000000
CLASS_GlobalUserConfig = 0x08000000
CLASS_ConfigDoNotCheckDefaults = 0x40000000

STRUCT_Atomic = 0x00000010
STRUCT_Immutable = 0x00000020


@dataclass
class Specifier:
    key: str
    value: object  # None, a string, or a list of strings / (key, value) pairs for meta
    line: int


@dataclass
class EnumValue:
    name: str
    line: int
    meta: dict = field(default_factory=dict)


@dataclass
class EnumDecl:
    name: str
    cpp_type: str
    form: str  # 'EnumClass', 'Namespaced', 'Regular'
    underlying: str
    line: int
    values: list = field(default_factory=list)
    meta: dict = field(default_factory=dict)
    flags: bool = False


@dataclass
class PropertyDecl:
    name: str
    ptype: object
    flags: int
    line: int
    meta: dict = field(default_factory=dict)
    array_dim: str = None


@dataclass
class ParamDecl:
    name: str
    ptype: object
    flags: int
    line: int
    default: str = None
    meta: dict = field(default_factory=dict)


@dataclass
class FunctionDecl:
    name: str
    flags: int
    line: int
    params: list = field(default_factory=list)
    return_type: object = None
    meta: dict = field(default_factory=dict)


@dataclass
class StructDecl:
    name: str
    super_name: str
    api: str
    line: int
    generated_body_line: int = None
    properties: list = field(default_factory=list)
    meta: dict = field(default_factory=dict)
    flags: int = 0


@dataclass
class ClassDecl:
    name: str
    super_name: str
    api: str
    line: int
    generated_body_line: int = None
    legacy_body: bool = False
    properties: list = field(default_factory=list)
    functions: list = field(default_factory=list)
    meta: dict = field(default_factory=dict)
    flags: int = 0
    config_name: str = None
    within: str = None
    has_user_constructor: bool = False
    has_object_initializer_constructor: bool = False


@dataclass
class HeaderModel:
    path: str
    module_relative_path: str
    include_path: str
    enums: list = field(default_factory=list)
    structs: list = field(default_factory=list)
    classes: list = field(default_factory=list)
    generated_include_line: int = None

    def is_empty(self):
        return not (self.enums or self.structs or self.classes)


def module_paths(path):
    """ModuleRelativePath ("Public/X.h") and IncludePath ("X.h") of a header, as the engine
    records them: relative to the module folder and to its Public/Classes/Private root."""
    parts = os.path.abspath(path).replace('\\', '/').split('/')
    for index in range(len(parts) - 2, -1, -1):
        if parts[index] in ('Public', 'Classes', 'Private'):
            return '/'.join(parts[index:]), '/'.join(parts[index + 1:])
    return parts[-1], parts[-1]


class Parser:
    """One pass over the tokens of a header."""

    def __init__(self, path, text):
        self.path = path
        self.base_name = os.path.splitext(os.path.basename(path))[0]
        raw = tokenize(text)
        self.includes = [t for t in raw if t.kind == 'directive' and t.text[1:].strip().startswith('include')]
        self.tokens = resolve_conditionals(raw)
        self.pos = 0
        relative, include = module_paths(path)
        self.model = HeaderModel(path, relative, include)
        self.known_enums = {}
        self.known_structs = set()
        self.comments = []

    # ----- token helpers -----

    def peek(self, offset=0):
        index = self.pos + offset
        return self.tokens[index] if index < len(self.tokens) else None

    def next(self):
        token = self.peek()
        if token is None:
            raise UhtError(self.tokens[-1].line if self.tokens else 1, 'unexpected end of file')
        self.pos += 1
        return token

    def skip_comments(self):
        while self.peek() is not None and self.peek().kind == 'comment':
            self.comments.append(self.next())

    def next_code(self):
        self.skip_comments()
        return self.next()

    def peek_code(self):
        self.skip_comments()
        return self.peek()

    def expect_punct(self, text, what):
        token = self.next_code()
        if not token.is_punct(text):
            raise UhtError(token.line, "expected '%s' %s, found '%s'" % (text, what, token.text))
        return token

    def expect_ident(self, what):
        token = self.next_code()
        if token.kind != 'ident':
            raise UhtError(token.line, "expected %s, found '%s'" % (what, token.text))
        return token

    def take_comment(self):
        comment = join_comments(self.comments)
        self.comments = []
        return comment

    def balanced(self, open_text, close_text):
        """Tokens between an opening token (already read) and its closing token."""
        depth = 1
        out = []
        while True:
            token = self.next()
            if token.is_punct(open_text):
                depth += 1
            elif token.is_punct(close_text):
                depth -= 1
                if depth == 0:
                    return out
            out.append(token)

    def check_condition(self, token, what):
        if token.unknown_condition:
            line, condition = token.unknown_condition
            raise UhtError(token.line, "%s inside '#if %s' (line %d): only WITH_EDITOR and WITH_EDITORONLY_DATA blocks may hold reflected declarations" % (what, condition, line))

    # ----- specifiers -----

    def read_specifiers(self, macro):
        self.expect_punct('(', 'after %s' % macro.text)
        inner = self.balanced('(', ')')
        inner = [t for t in inner if t.kind != 'comment']
        return parse_specifier_list(inner, macro.line)

    # ----- top level -----

    def parse(self):
        while self.peek() is not None:
            token = self.peek()
            if token.kind == 'comment':
                self.comments.append(self.next())
                continue
            if token.kind == 'ident' and token.text in ('UENUM', 'USTRUCT', 'UCLASS', 'UINTERFACE', 'UDELEGATE'):
                self.check_condition(token, token.text)
                self.next()
                if token.text == 'UENUM':
                    self.parse_enum(token)
                elif token.text == 'USTRUCT':
                    self.parse_struct(token)
                elif token.text == 'UCLASS':
                    self.parse_class(token)
                else:
                    raise UhtError(token.line, '%s is not supported by this header tool' % token.text)
                continue
            if token.kind == 'ident' and token.text in ('UPROPERTY', 'UFUNCTION'):
                raise UhtError(token.line, '%s must be inside a UCLASS or USTRUCT' % token.text)
            if token.kind == 'ident' and token.text.startswith(('GENERATED_BODY', 'GENERATED_UCLASS_BODY', 'GENERATED_USTRUCT_BODY')):
                raise UhtError(token.line, '%s outside of a reflected class or struct' % token.text)
            if token.kind == 'ident' and token.text.startswith('DECLARE_DYNAMIC_'):
                raise UhtError(token.line, 'dynamic delegates (%s) are not supported by this header tool' % token.text)
            self.comments = []
            self.next()
        self.check_generated_include()
        return self.model

    def check_generated_include(self):
        wanted = '%s.generated.h' % self.base_name
        includes = [(t, t.text[1:].strip()[len('include'):].strip()) for t in self.includes]
        found = None
        for index, (token, target) in enumerate(includes):
            name = target.strip('"<>')
            if os.path.basename(name) == wanted:
                found = index
                self.model.generated_include_line = token.line
        if self.model.is_empty():
            return
        first_line = min(d.line for d in self.model.enums + self.model.structs + self.model.classes)
        if found is None:
            raise UhtError(first_line, "Expected an include at the top of the header: '#include \"%s\"'" % wanted)
        if found != len(includes) - 1:
            raise UhtError(includes[found + 1][0].line, '#include found after .generated.h file - the .generated.h file should always be the last #include in a header')
        if self.model.generated_include_line > first_line:
            raise UhtError(self.model.generated_include_line, "'#include \"%s\"' must come before the reflected declarations" % wanted)

    # ----- UENUM -----

    def parse_enum(self, macro):
        specifiers = self.read_specifiers(macro)
        comment = self.take_comment()
        self.skip_comments()
        comment = self.take_comment() or comment
        token = self.expect_ident("'enum' or 'namespace' after UENUM")
        meta = {}
        flags = False
        for specifier in specifiers:
            if specifier.key.lower() == 'meta':
                meta.update(dict(specifier.value))
            elif specifier.key == 'BlueprintType':
                meta['BlueprintType'] = 'true'
            elif specifier.key == 'Flags':
                flags = True
            else:
                raise UhtError(specifier.line, "Unknown enum specifier '%s'" % specifier.key)
        add_comment_meta(meta, comment)
        meta['ModuleRelativePath'] = self.model.module_relative_path
        if token.text == 'namespace':
            name = self.expect_ident('the enum namespace name').text
            self.expect_punct('{', 'after the enum namespace')
            enum_token = self.expect_ident("'enum' inside the enum namespace")
            if enum_token.text != 'enum':
                raise UhtError(enum_token.line, "expected 'enum' inside namespace %s" % name)
            inner_name = self.expect_ident('the enum name').text
            underlying = self.read_underlying_type()
            decl = EnumDecl(name, '%s::%s' % (name, inner_name), 'Namespaced', underlying, macro.line, meta=meta, flags=flags)
            self.parse_enum_body(decl)
            self.expect_punct('}', 'closing the enum namespace')
        elif token.text == 'enum':
            form = 'Regular'
            if self.peek_code() is not None and self.peek_code().is_ident('class'):
                self.next()
                form = 'EnumClass'
            name = self.expect_ident('the enum name').text
            underlying = self.read_underlying_type()
            decl = EnumDecl(name, name, form, underlying, macro.line, meta=meta, flags=flags)
            self.parse_enum_body(decl)
        else:
            raise UhtError(token.line, "expected 'enum' or 'namespace' after UENUM, found '%s'" % token.text)
        if decl.form == 'EnumClass' and 'BlueprintType' in meta and decl.underlying not in (None, 'uint8'):
            raise UhtError(macro.line, "Invalid BlueprintType enum base - currently only uint8 supported")
        self.known_enums[decl.name] = decl.form
        if decl.form == 'Namespaced':
            self.known_enums[decl.cpp_type] = decl.form
        self.model.enums.append(decl)

    def read_underlying_type(self):
        if self.peek_code() is not None and self.peek_code().is_punct(':'):
            self.next()
            return self.expect_ident('the underlying type of the enum').text
        return None

    def parse_enum_body(self, decl):
        self.expect_punct('{', 'opening the enum %s' % decl.name)
        self.comments = []
        while True:
            token = self.next()
            if token.kind == 'comment':
                # A trailing comment on the line of an enumerator belongs to it.
                if decl.values and token.line == decl.values[-1].line and token.text.startswith('//') and 'ToolTip' not in decl.values[-1].meta:
                    add_comment_meta(decl.values[-1].meta, token.text)
                else:
                    self.comments.append(token)
                continue
            if token.is_punct('}'):
                break
            if token.is_punct(','):
                continue
            if token.kind != 'ident':
                raise UhtError(token.line, "expected an enumerator of %s, found '%s'" % (decl.name, token.text))
            self.check_condition(token, 'enumerator')
            value = EnumValue(token.text, token.line)
            add_comment_meta(value.meta, self.take_comment())
            while self.peek() is not None and not self.peek().is_punct(',') and not self.peek().is_punct('}'):
                part = self.next()
                if part.kind == 'comment':
                    self.comments.append(part)
                    continue
                if part.is_ident('UMETA'):
                    for specifier in self.read_specifiers(part):
                        key = specifier.key
                        if key == 'Hidden':
                            value.meta['Hidden'] = ''
                        elif specifier.value is None:
                            value.meta[key] = ''
                        elif isinstance(specifier.value, list):
                            raise UhtError(specifier.line, "UMETA value of '%s' must be a single value" % key)
                        else:
                            value.meta[key] = specifier.value
            decl.values.append(value)
        self.expect_punct(';', 'after the enum %s' % decl.name)

    # ----- USTRUCT -----

    def parse_struct(self, macro):
        specifiers = self.read_specifiers(macro)
        comment = self.take_comment()
        self.skip_comments()
        comment = self.take_comment() or comment
        keyword = self.expect_ident("'struct' after USTRUCT")
        if keyword.text != 'struct':
            raise UhtError(keyword.line, "expected 'struct' after USTRUCT, found '%s'" % keyword.text)
        api, name = self.read_api_and_name()
        super_name = None
        if self.peek_code().is_punct(':'):
            self.next()
            bases = self.read_bases()
            super_name = bases[0]
        decl = StructDecl(name, super_name, api, macro.line)
        if not name.startswith('F'):
            raise UhtError(macro.line, "Struct '%s' has an invalid Unreal prefix, expecting 'F'" % name)
        for specifier in specifiers:
            if specifier.key.lower() == 'meta':
                decl.meta.update(dict(specifier.value))
            elif specifier.key == 'BlueprintType':
                decl.meta['BlueprintType'] = 'true'
            elif specifier.key == 'Atomic':
                decl.flags |= STRUCT_Atomic
            elif specifier.key == 'Immutable':
                decl.flags |= STRUCT_Immutable | STRUCT_Atomic
            elif specifier.key == 'NoExport':
                raise UhtError(specifier.line, 'NoExport structs are not supported by this header tool')
            else:
                raise UhtError(specifier.line, "Unknown struct specifier '%s'" % specifier.key)
        add_comment_meta(decl.meta, comment)
        decl.meta['ModuleRelativePath'] = self.model.module_relative_path
        self.expect_punct('{', 'opening the struct %s' % name)
        self.known_structs.add(name)
        self.parse_body(decl, is_class=False)
        if decl.generated_body_line is None:
            raise UhtError(macro.line, "Expected a GENERATED_BODY() at the start of the struct '%s'" % name)
        self.model.structs.append(decl)

    # ----- UCLASS -----

    def parse_class(self, macro):
        specifiers = self.read_specifiers(macro)
        comment = self.take_comment()
        self.skip_comments()
        comment = self.take_comment() or comment
        keyword = self.expect_ident("'class' after UCLASS")
        if keyword.text != 'class':
            raise UhtError(keyword.line, "expected 'class' after UCLASS, found '%s'" % keyword.text)
        api, name = self.read_api_and_name()
        if not self.peek_code().is_punct(':'):
            raise UhtError(macro.line, "Class '%s' must inherit UObject or a UObject-derived class" % name)
        self.next()
        bases = self.read_bases()
        decl = ClassDecl(name, bases[0], api, macro.line)
        if not (len(name) > 1 and name[0] in 'UA' and name[1].isupper()):
            raise UhtError(macro.line, "Class '%s' has an invalid Unreal prefix, expecting 'U' or 'A'" % name)
        if api:
            decl.flags |= CLASS_RequiredAPI
        self.apply_class_specifiers(decl, specifiers)
        add_comment_meta(decl.meta, comment)
        decl.meta['IncludePath'] = self.model.include_path
        decl.meta['ModuleRelativePath'] = self.model.module_relative_path
        self.expect_punct('{', 'opening the class %s' % name)
        self.parse_body(decl, is_class=True)
        if decl.generated_body_line is None:
            raise UhtError(macro.line, "Expected a GENERATED_BODY() at the start of the class '%s'" % name)
        self.model.classes.append(decl)

    def apply_class_specifiers(self, decl, specifiers):
        simple = {
            'Abstract': CLASS_Abstract, 'Transient': CLASS_Transient, 'NotPlaceable': CLASS_NotPlaceable,
            'DefaultConfig': CLASS_DefaultConfig, 'GlobalUserConfig': CLASS_GlobalUserConfig,
            'ProjectUserConfig': CLASS_ProjectUserConfig, 'PerObjectConfig': CLASS_PerObjectConfig,
            'EditInlineNew': CLASS_EditInlineNew, 'CollapseCategories': CLASS_CollapseCategories,
            'Const': CLASS_Const, 'MinimalAPI': CLASS_MinimalAPI, 'DefaultToInstanced': CLASS_DefaultToInstanced,
            'Hidden': CLASS_Hidden, 'Deprecated': CLASS_Deprecated, 'HideDropdown': CLASS_HideDropDown,
            'ConfigDoNotCheckDefaults': CLASS_ConfigDoNotCheckDefaults,
        }
        for specifier in specifiers:
            key = specifier.key
            lowered = key.lower()
            if lowered == 'meta':
                decl.meta.update(dict(specifier.value))
            elif key in simple:
                decl.flags |= simple[key]
            elif lowered == 'config':
                if not isinstance(specifier.value, str):
                    raise UhtError(specifier.line, "Config needs a configuration name: Config=Engine")
                decl.config_name = specifier.value
                decl.flags |= CLASS_Config
            elif key == 'Within':
                decl.within = specifier.value
            elif key in ('Placeable', 'NotBlueprintType', 'ClassGroup', 'HideCategories', 'ShowCategories',
                         'AutoExpandCategories', 'AutoCollapseCategories', 'HideFunctions', 'ComponentWrapperClass',
                         'Experimental', 'EarlyAccessPreview', 'SparseClassDataType', 'CustomConstructor', 'Optional'):
                if key == 'ClassGroup':
                    decl.meta['ClassGroupNames'] = specifier.value if isinstance(specifier.value, str) else ' '.join(specifier.value)
                elif key in ('HideCategories', 'ShowCategories', 'AutoExpandCategories', 'AutoCollapseCategories', 'HideFunctions'):
                    values = [specifier.value] if isinstance(specifier.value, str) else list(specifier.value or [])
                    decl.meta[key] = ' '.join(values)
                elif key == 'NotBlueprintType':
                    decl.meta['NotBlueprintType'] = 'true'
            elif key == 'BlueprintType':
                decl.meta['BlueprintType'] = 'true'
            elif key == 'Blueprintable':
                decl.meta['IsBlueprintBase'] = 'true'
                decl.meta['BlueprintType'] = 'true'
            elif key == 'NotBlueprintable':
                decl.meta['IsBlueprintBase'] = 'false'
            elif key == 'DisplayName':
                decl.meta['DisplayName'] = specifier.value
            else:
                raise UhtError(specifier.line, "Unknown class specifier '%s'" % key)

    def read_api_and_name(self):
        first = self.expect_ident('the type name')
        if first.text.endswith('_API'):
            return first.text, self.expect_ident('the type name').text
        return None, first.text

    def read_bases(self):
        bases = []
        while True:
            token = self.next_code()
            if token.kind == 'ident' and token.text in ('public', 'protected', 'private', 'virtual'):
                continue
            if token.kind != 'ident':
                raise UhtError(token.line, "expected a base class, found '%s'" % token.text)
            name = token.text
            while self.peek_code().is_punct('::'):
                self.next()
                name += '::' + self.expect_ident('a scoped base class name').text
            if self.peek_code().is_punct('<'):
                self.next()
                args = self.balanced('<', '>')
                name += '<' + ''.join(t.text for t in args) + '>'
            bases.append(name)
            if self.peek_code().is_punct(','):
                self.next()
                continue
            return bases

    # ----- bodies -----

    def parse_body(self, decl, is_class):
        access = 'private' if is_class else 'public'
        self.comments = []
        while True:
            token = self.next()
            if token.kind == 'comment':
                self.comments.append(token)
                continue
            if token.is_punct('}'):
                self.expect_punct(';', 'after the body of %s' % decl.name)
                return
            if token.kind == 'ident' and token.text in ('public', 'protected', 'private') and self.peek_code() is not None and self.peek_code().is_punct(':'):
                self.next()
                access = token.text
                self.comments = []
                continue
            if token.kind == 'ident' and token.text in ('GENERATED_BODY', 'GENERATED_UCLASS_BODY', 'GENERATED_USTRUCT_BODY', 'GENERATED_BODY_LEGACY'):
                self.check_condition(token, token.text)
                if decl.generated_body_line is not None:
                    raise UhtError(token.line, 'more than one GENERATED_BODY in %s' % decl.name)
                self.expect_punct('(', 'after %s' % token.text)
                self.balanced('(', ')')
                if self.peek() is not None and self.peek().is_punct(';'):
                    self.next()
                decl.generated_body_line = token.line
                if is_class:
                    decl.legacy_body = token.text in ('GENERATED_UCLASS_BODY', 'GENERATED_BODY_LEGACY')
                    access = 'public' if decl.legacy_body else 'private'
                self.comments = []
                continue
            if token.kind == 'ident' and token.text == 'UPROPERTY':
                self.check_condition(token, 'UPROPERTY')
                decl.properties.append(self.parse_property(token, access, decl))
                continue
            if token.kind == 'ident' and token.text == 'UFUNCTION':
                self.check_condition(token, 'UFUNCTION')
                if not is_class:
                    raise UhtError(token.line, 'USTRUCTs cannot contain UFUNCTIONs')
                decl.functions.append(self.parse_function(token, access, decl))
                continue
            if token.kind == 'ident' and token.text in ('UENUM', 'USTRUCT', 'UCLASS', 'UINTERFACE', 'UDELEGATE'):
                raise UhtError(token.line, '%s cannot be nested inside %s' % (token.text, decl.name))
            self.comments = []
            if is_class and token.kind == 'ident' and token.text == decl.name and self.peek_code() is not None and self.peek_code().is_punct('('):
                self.read_constructor(decl)
                continue
            if token.is_punct('{'):
                self.balanced('{', '}')
                continue
            if token.is_punct('('):
                self.balanced('(', ')')
                continue

    def read_constructor(self, decl):
        self.next()
        params = [t for t in self.balanced('(', ')') if t.kind != 'comment']
        decl.has_user_constructor = True
        texts = [t.text for t in params]
        if 'FObjectInitializer' in texts and '&' in texts:
            decl.has_object_initializer_constructor = True

    def read_declaration_tokens(self):
        """Tokens up to the ';' that ends a member declaration (initializers included)."""
        out = []
        depth = 0
        while True:
            token = self.next()
            if token.kind == 'comment':
                continue
            if token.kind == 'punct' and token.text in '({[':
                depth += 1
            elif token.kind == 'punct' and token.text in ')}]':
                depth -= 1
            elif token.is_punct(';') and depth == 0:
                return out
            out.append(token)

    def parse_property(self, macro, access, owner):
        specifiers = self.read_specifiers(macro)
        comment = self.take_comment()
        tokens = self.read_declaration_tokens()
        comment = self.take_comment() or comment
        if not tokens:
            raise UhtError(macro.line, 'expected a member declaration after UPROPERTY')
        if tokens[0].is_ident('static'):
            raise UhtError(macro.line, 'static members cannot be UPROPERTYs')
        # The member name is the last identifier before the initializer, array size or bit field.
        end = len(tokens)
        depth = 0
        for index, token in enumerate(tokens):
            if token.is_punct('<'):
                depth += 1
            elif token.is_punct('>'):
                depth -= 1
            elif depth == 0 and token.kind == 'punct' and token.text in ('=', '{', '[', ':'):
                end = index
                break
        if end == 0 or tokens[end - 1].kind != 'ident':
            raise UhtError(macro.line, 'could not read the member declaration after UPROPERTY')
        name = tokens[end - 1].text
        if end < len(tokens) and tokens[end].is_punct(':'):
            raise UhtError(tokens[end].line, "bit field bools are not supported: declare '%s' as a plain bool" % name)
        type_tokens = [t for t in tokens[:end - 1] if not t.is_ident('mutable')]
        if not type_tokens:
            raise UhtError(macro.line, "'%s' has no type" % name)
        expr, used = T.parse_type(type_tokens, 0, macro.line)
        if used != len(type_tokens):
            raise UhtError(macro.line, "could not read the type of '%s'" % name)
        if expr.reference or expr.rvalue_reference:
            raise UhtError(macro.line, "'%s': references cannot be UPROPERTYs" % name)
        ptype = T.classify(expr, self.known_enums, self.known_structs)
        array_dim = None
        if end < len(tokens) and tokens[end].is_punct('['):
            close = next((i for i in range(end, len(tokens)) if tokens[i].is_punct(']')), None)
            if close is None or close == end + 1:
                raise UhtError(macro.line, "could not read the array size of '%s'" % name)
            array_dim = ''.join(t.text for t in tokens[end + 1:close])
        flags, meta = property_specifiers(specifiers, ptype)
        flags |= ptype.flags
        flags |= {'public': T.CPF_NativeAccessSpecifierPublic, 'protected': T.CPF_NativeAccessSpecifierProtected,
                  'private': T.CPF_NativeAccessSpecifierPrivate}[access]
        if 'WITH_EDITORONLY_DATA' in macro.conditions:
            flags |= T.CPF_EditorOnly
        if expr.const:
            flags |= T.CPF_EditConst
        add_comment_meta(meta, comment)
        meta['ModuleRelativePath'] = self.model.module_relative_path
        return PropertyDecl(name, ptype, flags, macro.line, meta, array_dim)

    def parse_function(self, macro, access, owner):
        specifiers = self.read_specifiers(macro)
        comment = self.take_comment()
        self.skip_comments()
        comment = self.take_comment() or comment
        flags = FUNC_Native
        meta = {}
        for specifier in specifiers:
            key = specifier.key
            if key.lower() == 'meta':
                meta.update(dict(specifier.value))
            elif key == 'BlueprintCallable':
                flags |= FUNC_BlueprintCallable
            elif key == 'BlueprintPure':
                if specifier.value is None or str(specifier.value).lower() == 'true':
                    flags |= FUNC_BlueprintCallable | FUNC_BlueprintPure
            elif key == 'CallInEditor':
                meta['CallInEditor'] = 'true'
            elif key == 'Category':
                meta['Category'] = specifier.value
            elif key == 'Exec':
                flags |= FUNC_Exec
            elif key == 'BlueprintAuthorityOnly':
                flags |= FUNC_BlueprintAuthorityOnly
            elif key == 'BlueprintCosmetic':
                flags |= FUNC_BlueprintCosmetic
            elif key in ('BlueprintImplementableEvent', 'BlueprintNativeEvent', 'Server', 'Client', 'NetMulticast', 'Reliable', 'Unreliable', 'WithValidation'):
                raise UhtError(specifier.line, "'%s' functions are not supported by this header tool" % key)
            elif key in ('SealedEvent', 'BlueprintGetter', 'BlueprintSetter', 'FieldNotify'):
                continue
            else:
                raise UhtError(specifier.line, "Unknown function specifier '%s'" % key)
        tokens = []
        while True:
            token = self.next()
            if token.kind == 'comment':
                continue
            if token.is_punct('('):
                break
            tokens.append(token)
        params_tokens = [t for t in self.balanced('(', ')') if t.kind != 'comment']
        # Trailing qualifiers, then ';' or a body.
        is_const = False
        while True:
            token = self.next_code()
            if token.is_ident('const'):
                is_const = True
            elif token.kind == 'ident' and token.text in ('override', 'final', 'noexcept'):
                continue
            elif token.is_punct(';'):
                break
            elif token.is_punct('{'):
                self.balanced('{', '}')
                break
            elif token.is_punct('='):
                rest = self.read_declaration_tokens()
                if [t.text for t in rest] == ['0']:
                    raise UhtError(macro.line, 'pure virtual UFUNCTIONs are not supported')
                break
            else:
                raise UhtError(token.line, "unexpected '%s' after the parameters of a UFUNCTION" % token.text)
        prefix = [t for t in tokens if not (t.kind == 'ident' and t.text in ('inline', 'FORCEINLINE', 'explicit')) and not t.text.endswith('_API')]
        is_static = any(t.is_ident('static') for t in prefix)
        is_virtual = any(t.is_ident('virtual') for t in prefix)
        prefix = [t for t in prefix if not (t.kind == 'ident' and t.text in ('static', 'virtual'))]
        if not prefix or prefix[-1].kind != 'ident':
            raise UhtError(macro.line, 'could not read the function declaration after UFUNCTION')
        name = prefix[-1].text
        return_tokens = prefix[:-1]
        decl = FunctionDecl(name, flags, macro.line, meta=meta)
        if not is_virtual:
            decl.flags |= FUNC_Final
        if is_static:
            decl.flags |= FUNC_Static
        if is_const:
            decl.flags |= FUNC_Const
        decl.flags |= {'public': FUNC_Public, 'protected': FUNC_Protected, 'private': FUNC_Private}[access]
        if 'WITH_EDITOR' in macro.conditions or 'WITH_EDITORONLY_DATA' in macro.conditions:
            decl.flags |= FUNC_EditorOnly
        if not return_tokens:
            raise UhtError(macro.line, "'%s' has no return type" % name)
        if not (len(return_tokens) == 1 and return_tokens[0].is_ident('void')):
            expr, used = T.parse_type(return_tokens, 0, macro.line)
            if used != len(return_tokens):
                raise UhtError(macro.line, "could not read the return type of '%s'" % name)
            ptype = T.classify(expr, self.known_enums, self.known_structs, what='return')
            rflags = T.CPF_Parm | T.CPF_OutParm | T.CPF_ReturnParm | ptype.flags
            decl.return_type = ParamDecl('ReturnValue', ptype, rflags, macro.line)
        self.parse_params(decl, params_tokens, macro.line)
        add_comment_meta(decl.meta, comment)
        decl.meta['ModuleRelativePath'] = self.model.module_relative_path
        return decl

    def parse_params(self, decl, tokens, line):
        groups = []
        depth = 0
        current = []
        for token in tokens:
            if token.kind == 'punct' and token.text in '(<{[':
                depth += 1
            elif token.kind == 'punct' and token.text in ')>}]':
                depth -= 1
            if token.is_punct(',') and depth == 0:
                groups.append(current)
                current = []
                continue
            current.append(token)
        if current:
            groups.append(current)
        if len(groups) == 1 and len(groups[0]) == 1 and groups[0][0].is_ident('void'):
            groups = []
        for group in groups:
            param_meta = {}
            force_ref = False
            if group and group[0].is_ident('UPARAM'):
                close = _matching_paren(group, 1)
                for specifier in parse_specifier_list(group[2:close], group[0].line):
                    if specifier.key == 'ref':
                        force_ref = True
                    elif specifier.key == 'DisplayName':
                        param_meta['DisplayName'] = specifier.value
                    elif specifier.key.lower() == 'meta':
                        param_meta.update(dict(specifier.value))
                    else:
                        raise UhtError(specifier.line, "Unknown UPARAM specifier '%s'" % specifier.key)
                group = group[close + 1:]
            default_tokens = None
            for index, token in enumerate(group):
                if token.is_punct('='):
                    default_tokens = group[index + 1:]
                    group = group[:index]
                    break
            if not group or group[-1].kind != 'ident':
                raise UhtError(line, "every parameter of '%s' needs a name" % decl.name)
            name = group[-1].text
            expr, used = T.parse_type(group[:-1], 0, line)
            if used != len(group) - 1:
                raise UhtError(line, "could not read the type of parameter '%s' of '%s'" % (name, decl.name))
            ptype = T.classify(expr, self.known_enums, self.known_structs, what='parameter')
            flags = T.CPF_Parm | ptype.flags
            if expr.reference:
                # As the engine: a const reference is an input passed by reference, a non-const
                # reference an output; UPARAM(ref) makes a reference both.
                flags |= T.CPF_OutParm
                if expr.const or force_ref:
                    flags |= T.CPF_ReferenceParm
                if expr.const and not force_ref:
                    flags |= T.CPF_ConstParm
            elif expr.const or (expr.pointer and expr.pointee_const):
                flags |= T.CPF_ConstParm
            if expr.rvalue_reference:
                raise UhtError(line, "parameter '%s' of '%s': rvalue references are not supported" % (name, decl.name))
            if flags & T.CPF_OutParm:
                decl.flags |= FUNC_HasOutParms
            param = ParamDecl(name, ptype, flags, line, meta=param_meta)
            if default_tokens is not None:
                if not default_tokens:
                    raise UhtError(line, "missing default value of parameter '%s'" % name)
                param.default = T.default_value_text(default_tokens, name, ptype, default_tokens[0].line)
                decl.meta['CPP_Default_%s' % name] = param.default
                decl.flags |= FUNC_HasDefaults
            decl.params.append(param)


def _matching_paren(tokens, open_index):
    depth = 0
    for index in range(open_index, len(tokens)):
        if tokens[index].is_punct('('):
            depth += 1
        elif tokens[index].is_punct(')'):
            depth -= 1
            if depth == 0:
                return index
    raise UhtError(tokens[open_index].line, 'unbalanced parentheses')


def add_comment_meta(meta, comment):
    if comment:
        tooltip = comment_to_tooltip(comment)
        meta['Comment'] = comment
        if tooltip:
            meta['ToolTip'] = tooltip


def _value_text(tokens):
    if len(tokens) == 1 and tokens[0].kind == 'string':
        return _unquote(tokens[0].text)
    return ''.join(t.text for t in tokens)


def _unquote(literal):
    body = literal[1:-1]
    return body.replace('\\"', '"').replace('\\\\', '\\')


def parse_specifier_list(tokens, line):
    """Splits the arguments of a reflection macro into specifiers: Key, Key=Value, Key=(A, B),
    and meta=(Key=Value, Key="Value", Flag)."""
    items = []
    current = []
    depth = 0
    for token in tokens:
        if token.is_punct('('):
            depth += 1
        elif token.is_punct(')'):
            depth -= 1
        if token.is_punct(',') and depth == 0:
            items.append(current)
            current = []
            continue
        current.append(token)
    if current:
        items.append(current)
    result = []
    for item in items:
        if not item:
            raise UhtError(line, 'empty specifier')
        key_token = item[0]
        if key_token.kind != 'ident':
            raise UhtError(key_token.line, "expected a specifier name, found '%s'" % key_token.text)
        key = key_token.text
        if len(item) == 1:
            result.append(Specifier(key, None, key_token.line))
            continue
        if not item[1].is_punct('='):
            raise UhtError(key_token.line, "malformed specifier '%s'" % ''.join(t.text for t in item))
        value_tokens = item[2:]
        if not value_tokens:
            raise UhtError(key_token.line, "missing value of specifier '%s'" % key)
        if value_tokens[0].is_punct('(') and value_tokens[-1].is_punct(')'):
            inner = value_tokens[1:-1]
            if key.lower() == 'meta':
                pairs = []
                for specifier in parse_specifier_list(inner, key_token.line):
                    if isinstance(specifier.value, list):
                        pairs.append((specifier.key, ', '.join(specifier.value)))
                    else:
                        pairs.append((specifier.key, '' if specifier.value is None else specifier.value))
                result.append(Specifier(key, pairs, key_token.line))
            else:
                values = []
                part = []
                for token in inner + [None]:
                    if token is None or token.is_punct(','):
                        if part:
                            values.append(_value_text(part))
                        part = []
                    else:
                        part.append(token)
                result.append(Specifier(key, values, key_token.line))
            continue
        if key.lower() == 'meta':
            raise UhtError(key_token.line, "meta needs parentheses: meta=(Key=Value)")
        result.append(Specifier(key, _value_text(value_tokens), key_token.line))
    return result


def property_specifiers(specifiers, ptype):
    flags = 0
    meta = {}
    edit = {
        'EditAnywhere': T.CPF_Edit,
        'EditInstanceOnly': T.CPF_Edit | T.CPF_DisableEditOnTemplate,
        'EditDefaultsOnly': T.CPF_Edit | T.CPF_DisableEditOnInstance,
        'VisibleAnywhere': T.CPF_Edit | T.CPF_EditConst,
        'VisibleInstanceOnly': T.CPF_Edit | T.CPF_EditConst | T.CPF_DisableEditOnTemplate,
        'VisibleDefaultsOnly': T.CPF_Edit | T.CPF_EditConst | T.CPF_DisableEditOnInstance,
    }
    simple = {
        'BlueprintReadWrite': T.CPF_BlueprintVisible,
        'BlueprintReadOnly': T.CPF_BlueprintVisible | T.CPF_BlueprintReadOnly,
        'Transient': T.CPF_Transient,
        'DuplicateTransient': T.CPF_DuplicateTransient,
        'NonPIEDuplicateTransient': T.CPF_NonPIEDuplicateTransient,
        'TextExportTransient': T.CPF_TextExportTransient,
        'Config': T.CPF_Config,
        'GlobalConfig': T.CPF_GlobalConfig | T.CPF_Config,
        'SaveGame': T.CPF_SaveGame,
        'Export': T.CPF_ExportObject,
        'NoClear': T.CPF_NoClear,
        'EditFixedSize': T.CPF_EditFixedSize,
        'Interp': T.CPF_Edit | T.CPF_BlueprintVisible | T.CPF_Interp,
        'NonTransactional': T.CPF_NonTransactional,
        'AdvancedDisplay': T.CPF_AdvancedDisplay,
        'SimpleDisplay': T.CPF_SimpleDisplay,
        'AssetRegistrySearchable': T.CPF_AssetRegistrySearchable,
        'SkipSerialization': T.CPF_SkipSerialization,
        'Replicated': T.CPF_Net,
        'NotReplicated': T.CPF_RepSkip,
        'BlueprintAssignable': T.CPF_BlueprintAssignable,
        'BlueprintCallable': T.CPF_BlueprintCallable,
        'BlueprintAuthorityOnly': T.CPF_BlueprintAuthorityOnly,
    }
    for specifier in specifiers:
        key = specifier.key
        if key.lower() == 'meta':
            for meta_key, meta_value in specifier.value:
                meta[meta_key] = meta_value
                if meta_key == 'ExposeOnSpawn':
                    flags |= T.CPF_ExposeOnSpawn
        elif key in edit:
            if flags & (T.CPF_Edit):
                raise UhtError(specifier.line, "Found more than one edit/visibility specifier (%s), only one is allowed" % key)
            flags |= edit[key]
        elif key.lower() in (k.lower() for k in simple):
            canonical = next(k for k in simple if k.lower() == key.lower())
            flags |= simple[canonical]
        elif key == 'Category':
            if not isinstance(specifier.value, str):
                raise UhtError(specifier.line, 'Category needs a name: Category="Name"')
            meta['Category'] = specifier.value
        elif key == 'Instanced':
            flags |= T.CPF_PersistentInstance | T.CPF_ExportObject | T.CPF_InstancedReference
            meta['EditInline'] = 'true'
        elif key == 'ReplicatedUsing':
            flags |= T.CPF_Net | T.CPF_RepNotify
        elif key in ('BlueprintGetter', 'BlueprintSetter'):
            meta[key] = specifier.value or ''
        elif key in ('FieldNotify', 'Setter', 'Getter'):
            continue
        else:
            raise UhtError(specifier.line, "Unknown variable specifier '%s'" % key)
    return flags, meta


def parse_header(path):
    with open(path, 'r', encoding='utf-8-sig') as handle:
        text = handle.read()
    return Parser(path, text).parse()
