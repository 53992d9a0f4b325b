"""The resources of a Windows PE file, read as Windows reads them: the version
resource (VS_VERSIONINFO: the fixed file version and the string table) and the
application manifest. Used by scripts/test-windows-packages.sh and
tests/packaging/check_sbom.py; independent of the build's own reader
(cmake/PeVersion.cmake).

    python3 pe_resources.py version FILE    prints the version fields, one "name=value" a line
"""
import struct
import sys

RT_VERSION = 16
RT_MANIFEST = 24


class NotPe(Exception):
    pass


def _resources(data):
    """The resource entries as {type id: [bytes of each language's data]}."""
    if data[:2] != b"MZ":
        raise NotPe("no MZ header")
    pe = struct.unpack_from("<I", data, 0x3C)[0]
    if data[pe:pe + 4] != b"PE\0\0":
        raise NotPe("no PE signature")
    sections, optional_size = struct.unpack_from("<H", data, pe + 6)[0], struct.unpack_from("<H", data, pe + 20)[0]
    optional = pe + 24
    magic = struct.unpack_from("<H", data, optional)[0]
    directories = optional + {0x20B: 112, 0x10B: 96}[magic]
    rsrc_rva, rsrc_size = struct.unpack_from("<II", data, directories + 2 * 8)
    table = optional + optional_size
    spans = [struct.unpack_from("<IIII", data, table + 40 * i + 8) for i in range(sections)]

    def offset(rva):
        for virtual_size, address, raw_size, raw in spans:
            if address <= rva < address + max(virtual_size, raw_size):
                return raw + rva - address
        raise NotPe(f"RVA {rva:#x} lies in no section")

    if rsrc_rva == 0 or rsrc_size == 0:
        return {}
    root = offset(rsrc_rva)

    def entries(directory):
        named, ids = struct.unpack_from("<HH", data, root + directory + 12)
        for i in range(named + ids):
            name, target = struct.unpack_from("<II", data, root + directory + 16 + 8 * i)
            yield name, target

    def leaves(target):
        if target & 0x80000000:
            for _, sub in entries(target & 0x7FFFFFFF):
                yield from leaves(sub)
        else:
            rva, size = struct.unpack_from("<II", data, root + target)
            yield data[offset(rva):offset(rva) + size]

    found = {}
    for name, target in entries(0):
        if not name & 0x80000000:
            found[name] = list(leaves(target))
    return found


def _align(n):
    return (n + 3) & ~3


def _block(data, at):
    """One node of VS_VERSIONINFO: (key, value bytes, text?, children), end."""
    length, value_length, kind = struct.unpack_from("<HHH", data, at)
    end = at + length
    p = at + 6
    key_end = p
    while data[key_end:key_end + 2] != b"\0\0":
        key_end += 2
    key = data[p:key_end].decode("utf-16-le")
    p = _align(key_end + 2)
    size = value_length * 2 if kind == 1 else value_length
    value = data[p:p + size]
    p = _align(p + size)
    children = []
    while p < end:
        child, child_end = _block(data, p)
        children.append(child)
        p = _align(child_end)
    return (key, value, kind == 1, children), end


def version(path):
    """The version resource of PATH as a dict: "FileVersion#" (the fixed
    file version, a.b.c.d), "Language" (decimal, from Translation) and each
    string of its string table; None when it has none."""
    with open(path, "rb") as f:
        data = f.read()
    blobs = _resources(data).get(RT_VERSION)
    if not blobs:
        return None
    (key, value, _, children), _ = _block(blobs[0], 0)
    if key != "VS_VERSION_INFO" or struct.unpack_from("<I", value, 0)[0] != 0xFEEF04BD:
        return None
    ms, ls = struct.unpack_from("<II", value, 8)
    fields = {"FileVersion#": f"{ms >> 16}.{ms & 0xFFFF}.{ls >> 16}.{ls & 0xFFFF}"}
    for child_key, _, _, tables in children:
        for table_key, table_value, _, strings in tables:
            if child_key == "StringFileInfo":
                for name, text, _, _ in strings:
                    fields[name] = text.decode("utf-16-le").rstrip("\0")
            elif child_key == "VarFileInfo" and table_key == "Translation":
                fields["Language"] = str(struct.unpack_from("<H", table_value, 0)[0])
    return fields


def manifest(path):
    """The text of PATH's application manifest, or None."""
    with open(path, "rb") as f:
        data = f.read()
    blobs = _resources(data).get(RT_MANIFEST)
    return blobs[0].decode("utf-8") if blobs else None


def is_pe(path):
    with open(path, "rb") as f:
        return f.read(2) == b"MZ"


if __name__ == "__main__":
    if len(sys.argv) != 3 or sys.argv[1] != "version":
        sys.exit(__doc__)
    fields = version(sys.argv[2])
    if fields is None:
        sys.exit(f"{sys.argv[2]} has no version resource")
    for name, value in fields.items():
        print(f"{name}={value}")
