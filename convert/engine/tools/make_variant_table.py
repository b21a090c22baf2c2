#!/usr/bin/env python3
"""Generates the variant-character table of the conversion engine.

Every GBK ideograph is run through OpenCC (traditional to simplified, Hong
Kong forms to simplified, and Japanese forms to traditional and then to
simplified). A character whose simplified form is another single GBK
character becomes a variant of that head. Rows are ordered by the head's
GB2312 code (GB2312 level 1 is in pinyin order), heads outside GB2312 after
them in GBK code order. The named rows file fixes some rows exactly.

Usage: make_variant_table.py OPENCC CONFIG_DIR NAMED_ROWS OUTPUT_CPP
"""
import os
import subprocess
import sys
import tempfile


def gbk_ideographs():
    chars = []
    for lead in range(0x81, 0xFF):
        for trail in range(0x40, 0xFF):
            if trail == 0x7F:
                continue
            try:
                ch = bytes([lead, trail]).decode("gbk")
            except UnicodeDecodeError:
                continue
            if len(ch) != 1 or not is_ideograph(ch):
                continue
            if ch.encode("gbk") != bytes([lead, trail]):
                continue
            chars.append(ch)
    return chars


def is_ideograph(ch):
    cp = ord(ch)
    return (0x4E00 <= cp <= 0x9FFF or 0x3400 <= cp <= 0x4DBF
            or 0xF900 <= cp <= 0xFAFF)


def run_opencc(opencc, config_dir, config, lines):
    with tempfile.TemporaryDirectory() as tmp:
        src = os.path.join(tmp, "in.txt")
        dst = os.path.join(tmp, "out.txt")
        with open(src, "w", encoding="utf-8") as f:
            f.write("\n".join(lines) + "\n")
        subprocess.run([opencc, "-c", os.path.join(config_dir, config),
                        "-i", src, "-o", dst], check=True)
        with open(dst, encoding="utf-8") as f:
            out = f.read().split("\n")
    if len(out) < len(lines):
        sys.exit("opencc %s: %d lines in, %d out" % (config, len(lines), len(out)))
    return out[:len(lines)]


def gbk_code(ch):
    b = ch.encode("gbk")
    return (b[0] << 8) | b[1]


def sort_key(ch):
    try:
        b = ch.encode("gb2312")
        return (0, (b[0] << 8) | b[1])
    except UnicodeEncodeError:
        return (1, gbk_code(ch))


def encodable(ch):
    try:
        return len(ch) == 1 and len(ch.encode("gbk")) == 2
    except UnicodeEncodeError:
        return False


def read_named(path):
    rows = []
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.strip()
            if line and not line.startswith("#"):
                rows.append(line)
    return rows


def main():
    opencc, config_dir, named_path, out_path = sys.argv[1:5]
    chars = gbk_ideographs()
    t2s = run_opencc(opencc, config_dir, "t2s.json", chars)
    hk2s = run_opencc(opencc, config_dir, "hk2s.json", chars)
    jp2t = run_opencc(opencc, config_dir, "jp2t.json", chars)
    jp2s = run_opencc(opencc, config_dir, "t2s.json", jp2t)

    # The source's head for each character, and which conversion found it
    # (traditional forms first, then Hong Kong, then Japanese forms).
    source_head = {}
    for i, ch in enumerate(chars):
        for rank, head in enumerate((t2s[i], hk2s[i], jp2s[i])):
            if head != ch and encodable(head):
                source_head[ch] = (head, rank)
                break

    heads = {}
    for ch, (head, rank) in source_head.items():
        heads.setdefault(head, []).append((rank, gbk_code(ch), ch))
    # A character that heads a row stays itself: it is never listed as a
    # variant of another row.
    rows = {}
    for head, variants in heads.items():
        kept = [v for v in sorted(variants) if v[2] not in heads]
        if kept:
            rows[head] = "".join(v[2] for v in kept)

    named = read_named(named_path)
    named_heads = {r[0] for r in named}
    named_variants = {c for r in named for c in r[1:]}
    for r in named:
        if r[0] in named_variants:
            sys.exit("named row %s: its head is a variant of another row" % r)
    # Named rows replace the source's rows for their heads; their variants
    # leave every other row, so they answer to the named head.
    for head in list(rows):
        if head in named_heads:
            del rows[head]
            continue
        kept = "".join(c for c in rows[head]
                       if c not in named_variants and c not in named_heads)
        if kept:
            rows[head] = kept
        else:
            del rows[head]

    ordered = sorted(rows, key=sort_key)
    table = [h + rows[h] for h in ordered]

    # A named row slots into head order, except one whose variants the source
    # gives to another head: it stands right behind that head's row, so that
    # the source's simplification comes first (預 stays 预, not 予).
    def owner_of(r):
        for c in r[1:]:
            h = source_head.get(c, (None, 0))[0]
            if h and h != r[0]:
                return h
        return None

    placed_last = []
    for r in sorted(named, key=lambda r: sort_key(r[0])):
        if owner_of(r) is not None:
            placed_last.append(r)
            continue
        at = next((i for i, t in enumerate(table)
                   if sort_key(t[0]) > sort_key(r[0])), len(table))
        table.insert(at, r)
    for r in placed_last:
        owner = owner_of(r)
        at = next((i + 1 for i, t in enumerate(table) if t[0] == owner), None)
        if at is None:
            at = next((i for i, t in enumerate(table)
                       if sort_key(t[0]) > sort_key(r[0])), len(table))
        table.insert(at, r)

    heads_in_table = [t[0] for t in table]
    if len(set(heads_in_table)) != len(heads_in_table):
        sys.exit("a head stands in two rows")
    variant_set = {c for t in table for c in t[1:]}
    if variant_set & set(heads_in_table):
        sys.exit("a head is a variant of another row")

    # First row wins for a variant listed in several rows.
    lookup = {}
    for t in table:
        for c in t[1:]:
            lookup.setdefault(gbk_code(c), gbk_code(t[0]))

    counts = {}
    for t in table:
        counts[len(t) - 1] = counts.get(len(t) - 1, 0) + 1
    total_bytes = sum(2 + 2 * len(t) for t in table)

    def esc(s):
        return "".join("\\x%02X" % b for b in s.encode("gbk"))

    with open(out_path + ".tmp", "w", encoding="ascii") as f:
        f.write("// Generated by make_variant_table.py from OpenCC; do not edit.\n")
        f.write('#include "convert/engine/variant_table.h"\n\n')
        f.write("namespace convert {\n\n")
        f.write("// Rows: \"__\", the simplified head, its variant forms (GBK).\n")
        f.write("const std::string_view kVariantRows[] = {\n")
        for t in table:
            f.write('    std::string_view("__%s", %d),\n' % (esc(t), 2 + 2 * len(t)))
        f.write("};\n")
        f.write("const size_t kVariantRowCount = %d;\n\n" % len(table))
        f.write("// Variant code -> head code, sorted by variant.\n")
        f.write("const VariantPair kVariantPairs[] = {\n")
        for v in sorted(lookup):
            f.write("    {0x%04X, 0x%04X},\n" % (v, lookup[v]))
        f.write("};\n")
        f.write("const size_t kVariantPairCount = %d;\n\n" % len(lookup))
        # The pairs are sorted by variant and list each once, so a listed
        # code's pair is the one whose index is the number of listed codes
        # below it: the count in front of its 64-bit word plus the bits set
        # below it in the word.
        bits = [0] * 1024
        for v in lookup:
            bits[v >> 6] |= 1 << (v & 63)
        f.write("// One bit for each code listed as a variant, by 64-bit word.\n")
        f.write("const uint64_t kVariantCodeBits[1024] = {\n")
        for w in range(0, 1024, 4):
            f.write("    " + " ".join("0x%016X," % b for b in bits[w:w + 4]) + "\n")
        f.write("};\n")
        f.write("// The number of listed codes in the words in front of each word.\n")
        f.write("const uint32_t kVariantCodesBefore[1024] = {\n")
        count = 0
        before = []
        for b in bits:
            before.append(count)
            count += bin(b).count("1")
        for w in range(0, 1024, 8):
            f.write("    " + " ".join("%d," % c for c in before[w:w + 8]) + "\n")
        f.write("};\n\n")
        f.write("}  // namespace convert\n")
    os.replace(out_path + ".tmp", out_path)
    by = ", ".join("%d variant%s: %d rows" % (k, "" if k == 1 else "s", counts[k])
                   for k in sorted(counts))
    print("variant table: %d rows, %d variant forms, %d bytes as rows (%s)"
          % (len(table), len(lookup), total_bytes, by))


if __name__ == "__main__":
    main()
