#pragma once
// The frame every OBJBASE option shares: base, table, field and key name a
// record; the field's slot holds the name of the file attached to it.

#include "base/text_encoding.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace database {
class Database;
struct DatabaseField;
class TableAccess;
}

namespace kiv {
class StatementOperands;
}

namespace kiv::database_statements {

class AttachmentFrame {
public:
    explicit AttachmentFrame(database::Database& db);
    ~AttachmentFrame();

    // Reads base, table, field and key.
    bool read(StatementOperands& in);
    // The validity test and the lookups for a field of type: true once the
    // record is reached and its slot holds a bare name or nothing. The
    // table's folder is made as soon as the table is found.
    bool reach(std::int16_t type, bool extraGuard = true);

    const base::Text& name() const { return m_name; }
    const database::DatabaseField& field() const;
    // A new name (with suffix) written into an empty slot. False when it does
    // not fit the slot or could not be written: nothing is written then.
    bool ensureName(base::TextView suffix = {});
    // The slot emptied; false when it could not be written.
    bool clearName();
    // The slot of a field of type emptied and its file removed; true also when nothing was
    // attached, false when the record is not reached or the slot could not be written.
    bool removeAttachment(std::int16_t type, const std::string& extension);
    // The attached file: folder, name and extension.
    std::filesystem::path path(const std::string& extension) const;
    // Lets the table file go (closed unless the table is kept open).
    void release();

private:
    database::Database& m_db;
    base::Text m_base, m_table, m_field, m_key;
    int m_b = 0, m_t = 0, m_f = 0, m_r = 0;
    std::int32_t m_slot = 0;
    base::Text m_name;
    std::unique_ptr<database::TableAccess> m_access;
};


}
