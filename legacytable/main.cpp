// orvane-legacy-table <file>: prints a legacy program file (a Paradox table) in the format of
// core/LegacyTableFormat.h. The program runs it as a child process with a time limit, since
// the table library may hang or crash on a damaged file; the header is checked first.
// Exit codes: 0 read, 1 usage, 2 not a table, 3 damaged, 4 cannot be opened.
#include "core/LegacyTableFormat.h"
#include "core/ParadoxHeader.h"
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>
extern "C" { // the library's header declares C functions without saying so
#include <paradox.h>
}
#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
// On Windows the descriptor calls map to their underscore forms, so writeAll and main use one
// spelling on both platforms.
#define dup _dup
#define dup2 _dup2
#define write _write
#else
#include <unistd.h>
#endif

namespace {
// checkHeader returns these same codes, so main can pass a failed header verdict straight out as
// the exit code.
enum Exit { Read = 0, Usage = 1, NotTable = 2, Damaged = 3, Unreadable = 4 };

// Handler given to PX_new2: every library message goes to stderr with a "warning: " prefix for
// warnings, and a null message prints as empty.
void onError(pxdoc_t*, int level, const char* msg, void*)
{
    std::fprintf(stderr, "orvane-legacy-table: %s%s\n", level == PX_Warning ? "warning: " : "",
                 msg ? msg : "");
}

// Number, currency and timestamp are written as doubles ('N'); readTable also uses the 'N' result
// to choose the %.17g path. Any type not listed falls through to integer 'I'.
char kindOf(char type)
{
    switch (type) {
    case pxfAlpha:
        return 'A';
    case pxfBytes:
        return 'B';
    case pxfLogical:
        return 'L';
    case pxfNumber:
    case pxfCurrency:
    case pxfTimestamp:
        return 'N';
    default: // short, long, autoincrement, date, time
        return 'I';
    }
}

// Loops because one write may take fewer bytes than asked. A write returning zero or less counts
// as failure, so a closed or broken output stops the loop instead of spinning.
bool writeAll(int fd, const std::string& data)
{
    std::size_t done = 0;
    while (done < data.size()) {
        const auto n = write(fd, data.data() + done, static_cast<unsigned>(data.size() - done));
        if (n <= 0)
            return false;
        done += std::size_t(n);
    }
    return true;
}

// The whole file is read into memory and checked before the library ever opens it. A file that
// cannot be opened, sized or fully read is Unreadable; one larger than MaxFileSize is NotTable
// without being read.
int checkHeader(const char* fileName, ParadoxHeader::Info* info)
{
    std::FILE* f = std::fopen(fileName, "rb");
    if (!f)
        return Unreadable;
    long size = -1;
    if (std::fseek(f, 0, SEEK_END) == 0)
        size = std::ftell(f);
    if (size < 0 || std::uint64_t(size) > ParadoxHeader::MaxFileSize ||
        std::fseek(f, 0, SEEK_SET) != 0) {
        std::fclose(f);
        // A negative size means seeking or ftell failed (Unreadable); otherwise the file was too
        // large, or rewinding failed, and both give NotTable.
        return size < 0 ? Unreadable : NotTable;
    }
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    const std::size_t got = std::fread(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
    if (got != bytes.size())
        return Unreadable;
    const ParadoxHeader::Result r = ParadoxHeader::check(bytes.data(), bytes.size());
    if (r.verdict == ParadoxHeader::Verdict::NotTable) {
        std::fprintf(stderr, "orvane-legacy-table: not a table: %s\n", r.reason.c_str());
        return NotTable;
    }
    if (r.verdict == ParadoxHeader::Verdict::Damaged) {
        std::fprintf(stderr, "orvane-legacy-table: damaged: %s\n", r.reason.c_str());
        return Damaged;
    }
    *info = r.info;
    // info is filled only on this path, so main never sees a half-set header.
    return Read;
}

// The table as text; false when the library's view of it differs from the checked header or
// a record cannot be read.
bool readTable(pxdoc_t* p, const ParadoxHeader::Info& info, std::string* out)
{
    // The library's field and record counts must match the independently checked header, or the
    // table is rejected as Damaged.
    const int fieldCount = PX_get_num_fields(p);
    pxfield_t* fields = PX_get_fields(p);
    if (!fields || fieldCount != int(info.fields.size()) ||
        PX_get_num_records(p) != int(info.records))
        return false;
    using namespace LegacyTableFormat;
    *out = Magic;
    appendCount(*out, "fields", std::size_t(fieldCount));
    for (int i = 0; i < fieldCount; ++i) {
        const pxfield_t& f = fields[i];
        if (std::uint8_t(f.px_ftype) != info.fields[std::size_t(i)].type || !f.px_fname)
            return false;
        // strnlen bounds the name at MaxNameLength, so a name without a terminating zero is not
        // read past that length.
        std::string name(f.px_fname, strnlen(f.px_fname, MaxNameLength));
        appendField(*out, kindOf(f.px_ftype), name);
    }
    appendCount(*out, "rows", info.records);
    for (std::uint32_t r = 0; r < info.records; ++r) {
        pxval_t** values = PX_retrieve_record(p, int(r));
        if (!values)
            return false;
        for (int i = 0; i < fieldCount; ++i) {
            pxval_t* v = values[i];
            const char type = fields[i].px_ftype;
            const bool text = type == pxfAlpha || type == pxfBytes;
            if (!v || v->isnull) {
                appendNull(*out);
            } else if (text) {
                const char* s = v->value.str.val ? v->value.str.val : "";
                // Alpha text is measured with strlen and stops at its first zero byte; bytes
                // fields use the stored length. Both are cut to MaxValueLength.
                std::size_t n = type == pxfAlpha ? std::strlen(s) : std::size_t(v->value.str.len);
                if (n > MaxValueLength)
                    n = MaxValueLength;
                appendBytes(*out, s, n);
            } else if (type == pxfLogical) {
                appendBytes(*out, v->value.lval ? "1" : "0", 1);
            } else if (kindOf(type) == 'N') {
                char buf[64];
                // %.17g prints enough digits for the double to read back to the same value; the
                // 64-byte buffer holds any such output.
                const int n = std::snprintf(buf, sizeof buf, "%.17g", v->value.dval);
                appendBytes(*out, buf, std::size_t(n));
            } else {
                const std::string n = std::to_string(v->value.lval);
                appendBytes(*out, n.data(), n.size());
            }
            // Each value, and for text its string, is released through the document's own free
            // function; the row array is freed after all its fields.
            if (v) {
                if (text && v->value.str.val)
                    p->free(p, v->value.str.val);
                p->free(p, v);
            }
        }
        p->free(p, values);
    }
    *out += End;
    return true;
}
} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: orvane-legacy-table <table.db>\n");
        return Usage;
    }
    // Standard output carries the table alone: whatever the library prints goes to stderr.
    std::fflush(stdout);
    // The real stdout is kept as out, then descriptor 1 is pointed at stderr, so anything printed
    // to stdout lands on stderr and only the table reaches the caller through out.
    const int out = dup(1);
    if (out < 0 || dup2(2, 1) < 0)
        return Usage;
#ifdef _WIN32
    // Binary mode keeps Windows from turning line ends in the table into CRLF.
    _setmode(out, _O_BINARY);
#endif

    ParadoxHeader::Info info;
    // The header is checked before the library boots, so a file that fails the check is never
    // handed to it.
    if (const int verdict = checkHeader(argv[1], &info); verdict != Read)
        return verdict;

    PX_boot();
    pxdoc_t* p = PX_new2(onError, nullptr, nullptr, nullptr);
    if (!p)
        return Damaged;
    // result stays Damaged when the library cannot open the file or readTable rejects it; a failed
    // write to the saved stdout becomes Unreadable.
    int result = Damaged;
    if (PX_open_file(p, argv[1]) >= 0) {
        // Asks the library to convert text fields to UTF-8 before readTable copies them.
        PX_set_parameter(p, "targetencoding", "UTF-8");
        std::string table;
        if (readTable(p, info, &table))
            result = writeAll(out, table) ? Read : Unreadable;
        PX_close(p);
    }
    PX_delete(p);
    PX_shutdown();
    return result;
}
