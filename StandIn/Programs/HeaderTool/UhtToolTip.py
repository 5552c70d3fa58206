"""Comments before reflected declarations, turned into "Comment" and "ToolTip" metadata.

"Comment" keeps the comment as written. "ToolTip" is its text: the /** */ or // markers
removed, each line stripped of its leading '*' and surrounding white space, leading and trailing
empty lines dropped, inner empty lines and line breaks kept. @param and @return lines stay in
the tool tip as written; the Python binding reads them from there, as the engine's does.
"""


def comment_to_tooltip(comment):
    lines = []
    for raw in comment.split('\n'):
        line = raw.strip()
        if line.startswith('/**'):
            line = line[3:]
        elif line.startswith('/*'):
            line = line[2:]
        elif line.startswith('///'):
            line = line[3:]
        elif line.startswith('//'):
            line = line[2:]
        if line.endswith('*/'):
            line = line[:-2]
        line = line.strip()
        if line.startswith('*'):
            line = line[1:]
        lines.append(line.strip())
    while lines and not lines[0]:
        lines.pop(0)
    while lines and not lines[-1]:
        lines.pop()
    return '\n'.join(lines)


def join_comments(comment_tokens):
    """One comment from the comment tokens that precede a declaration: the last /** */ (or /* */)
    block, or the run of // lines ending right before the declaration."""
    if not comment_tokens:
        return None
    last = comment_tokens[-1]
    if last.text.startswith('/*'):
        return last.text
    run = [last]
    for token in reversed(comment_tokens[:-1]):
        if token.text.startswith('//') and token.line == run[0].line - 1:
            run.insert(0, token)
        else:
            break
    return '\n'.join(token.text for token in run)
