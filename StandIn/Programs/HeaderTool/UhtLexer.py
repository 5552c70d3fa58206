"""Tokens of a C++ header, with comments and preprocessor lines kept, and the conditional
blocks resolved the way the editor build sees them (WITH_EDITOR and WITH_EDITORONLY_DATA on)."""

from dataclasses import dataclass, field


class UhtError(Exception):
    """A declaration the header tool cannot read: reported as "file:line: error: message"."""

    def __init__(self, line, message):
        super().__init__(message)
        self.line = line
        self.message = message


@dataclass
class Token:
    kind: str  # 'ident', 'number', 'string', 'char', 'punct', 'comment', 'directive'
    text: str
    line: int
    # Conditions of the enclosing #if blocks, outermost first ("WITH_EDITORONLY_DATA", ...).
    conditions: tuple = field(default_factory=tuple)
    # The first enclosing #if whose condition the tool does not know, as (line, text), or None.
    unknown_condition: tuple = None

    def is_ident(self, text=None):
        return self.kind == 'ident' and (text is None or self.text == text)

    def is_punct(self, text):
        return self.kind == 'punct' and self.text == text


_PUNCT3 = ('...', '<<=', '>>=', '->*')
_PUNCT2 = ('::', '->', '++', '--', '&&', '||', '==', '!=', '<=', '+=', '-=', '*=', '/=',
           '%=', '&=', '|=', '^=', '<<', '.*', '##')


def tokenize(text):
    """Splits a header into tokens; '>' is always a token of its own so that nested template
    arguments close one at a time."""
    tokens = []
    i = 0
    n = len(text)
    line = 1
    at_line_start = True
    while i < n:
        c = text[i]
        if c == '\n':
            line += 1
            i += 1
            at_line_start = True
            continue
        if c in ' \t\r\f\v':
            i += 1
            continue
        if c == '\\' and i + 1 < n and text[i + 1] == '\n':
            i += 2
            line += 1
            continue
        start_line = line
        if c == '#' and at_line_start:
            j = i
            chunks = []
            while j < n:
                if text[j] == '\\' and j + 1 < n and text[j + 1] == '\n':
                    chunks.append(text[i:j])
                    j += 2
                    line += 1
                    i = j
                    continue
                if text[j] == '\n':
                    break
                if text.startswith('/*', j):
                    end = text.find('*/', j + 2)
                    end = n if end < 0 else end + 2
                    line += text.count('\n', j, end)
                    chunks.append(text[i:j] + ' ')
                    j = end
                    i = j
                    continue
                if text.startswith('//', j):
                    chunks.append(text[i:j])
                    while j < n and text[j] != '\n':
                        j += 1
                    i = j
                    break
                j += 1
            chunks.append(text[i:j])
            tokens.append(Token('directive', ''.join(chunks).strip(), start_line))
            i = j
            continue
        at_line_start = False
        if text.startswith('//', i):
            j = text.find('\n', i)
            j = n if j < 0 else j
            tokens.append(Token('comment', text[i:j], start_line))
            i = j
            continue
        if text.startswith('/*', i):
            j = text.find('*/', i + 2)
            if j < 0:
                raise UhtError(start_line, 'unterminated comment')
            j += 2
            tokens.append(Token('comment', text[i:j], start_line))
            line += text.count('\n', i, j)
            i = j
            continue
        if c.isalpha() or c == '_' or ord(c) > 0x7F:
            j = i + 1
            while j < n and (text[j].isalnum() or text[j] == '_' or ord(text[j]) > 0x7F):
                j += 1
            word = text[i:j]
            # String literal prefixes: u8"", u"", U"", L"", R"()".
            if j < n and text[j] in '"\'' and word in ('u8', 'u', 'U', 'L', 'R', 'u8R', 'uR', 'UR', 'LR'):
                i, line = _read_literal(text, j, line, tokens, start_line, prefix=word)
                continue
            tokens.append(Token('ident', word, start_line))
            i = j
            continue
        if c.isdigit() or (c == '.' and i + 1 < n and text[i + 1].isdigit()):
            j = i + 1
            while j < n and (text[j].isalnum() or text[j] in '.\'' or (text[j] in '+-' and text[j - 1] in 'eEpP')):
                j += 1
            tokens.append(Token('number', text[i:j], start_line))
            i = j
            continue
        if c in '"\'':
            i, line = _read_literal(text, i, line, tokens, start_line, prefix='')
            continue
        if text.startswith(_PUNCT3, i) and text[i:i + 3] in _PUNCT3:
            tokens.append(Token('punct', text[i:i + 3], start_line))
            i += 3
            continue
        if text[i:i + 2] in _PUNCT2:
            tokens.append(Token('punct', text[i:i + 2], start_line))
            i += 2
            continue
        tokens.append(Token('punct', c, start_line))
        i += 1
    return tokens


def _read_literal(text, i, line, tokens, start_line, prefix):
    quote = text[i]
    n = len(text)
    if prefix.endswith('R') and quote == '"':
        open_paren = text.find('(', i)
        delimiter = text[i + 1:open_paren]
        closing = ')' + delimiter + '"'
        end = text.find(closing, open_paren)
        if end < 0:
            raise UhtError(start_line, 'unterminated raw string literal')
        end += len(closing)
        tokens.append(Token('string', prefix + text[i:end], start_line))
        return end, line + text.count('\n', i, end)
    j = i + 1
    while j < n and text[j] != quote:
        if text[j] == '\\':
            j += 1
        elif text[j] == '\n':
            raise UhtError(start_line, 'unterminated literal')
        j += 1
    if j >= n:
        raise UhtError(start_line, 'unterminated literal')
    tokens.append(Token('string' if quote == '"' else 'char', prefix + text[i:j + 1], start_line))
    return j + 1, line


# Conditions the editor build defines, with their values.
_KNOWN_CONDITIONS = {
    'WITH_EDITOR': True,
    'WITH_EDITORONLY_DATA': True,
    'CPP': True,
    '1': True,
    '0': False,
    'true': True,
    'false': False,
}


def _evaluate_condition(expression):
    """True/False for the conditions the tool knows, None otherwise."""
    expr = expression.strip()
    negate = False
    while expr.startswith('!'):
        negate = not negate
        expr = expr[1:].strip()
    if expr.startswith('(') and expr.endswith(')'):
        expr = expr[1:-1].strip()
    if expr.startswith('defined'):
        name = expr[len('defined'):].strip().strip('()').strip()
        value = _KNOWN_CONDITIONS.get(name)
    else:
        value = _KNOWN_CONDITIONS.get(expr)
    if value is None:
        return None
    return value != negate


def resolve_conditionals(tokens):
    """Drops the tokens of inactive #if blocks and tags the others with their enclosing
    conditions. #ifdef/#ifndef (include guards and the like) count as active."""
    result = []
    # Stack entries: dict(active, taken, condition, unknown)
    stack = []

    def active():
        return all(entry['active'] for entry in stack)

    def current_conditions():
        return tuple(entry['condition'] for entry in stack if entry['condition'])

    def current_unknown():
        for entry in stack:
            if entry['unknown']:
                return entry['unknown']
        return None

    for token in tokens:
        if token.kind == 'directive':
            body = token.text[1:].strip()
            word = body.split(None, 1)[0] if body else ''
            rest = body[len(word):].strip()
            if word in ('ifdef', 'ifndef'):
                stack.append({'active': True, 'taken': True, 'condition': None, 'unknown': None})
                continue
            if word == 'if':
                value = _evaluate_condition(rest)
                if value is None:
                    stack.append({'active': True, 'taken': True, 'condition': rest, 'unknown': (token.line, rest)})
                else:
                    stack.append({'active': value, 'taken': value, 'condition': rest if value else None, 'unknown': None})
                continue
            if word in ('elif', 'else'):
                if not stack:
                    raise UhtError(token.line, '#%s without #if' % word)
                entry = stack[-1]
                if entry['unknown']:
                    entry['unknown'] = (token.line, rest or '#else')
                    entry['condition'] = rest or ('!' + (entry['condition'] or ''))
                    continue
                if word == 'else':
                    entry['active'] = not entry['taken']
                    entry['condition'] = ('!' + entry['condition']) if entry['condition'] else None
                else:
                    value = _evaluate_condition(rest)
                    if value is None:
                        entry['active'] = not entry['taken']
                        entry['unknown'] = (token.line, rest)
                    else:
                        entry['active'] = (not entry['taken']) and value
                    entry['condition'] = rest if entry['active'] else None
                entry['taken'] = entry['taken'] or entry['active']
                continue
            if word == 'endif':
                if not stack:
                    raise UhtError(token.line, '#endif without #if')
                stack.pop()
                continue
            if active():
                result.append(token)
            continue
        if active():
            token.conditions = current_conditions()
            token.unknown_condition = current_unknown()
            result.append(token)
    if stack:
        raise UhtError(tokens[-1].line if tokens else 1, 'unterminated #if block')
    return result
