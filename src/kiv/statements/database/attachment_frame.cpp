#include "kiv/statements/database/attachment_frame.h"

#include "kiv/statements/database/file_steps.h"
#include "kiv/statements/database/read_names.h"
#include "kiv/statements/shared/operand_reader.h"

#include "database/attachments.h"
#include "database/database.h"

#include "base/bare_name.h"
#include "base/number_text.h"

namespace kiv::database_statements {

using database::NotFound;

AttachmentFrame::AttachmentFrame(database::Database& db)
    : m_db(db)
{
}

AttachmentFrame::~AttachmentFrame() = default;

bool AttachmentFrame::read(StatementOperands& in)
{
    return readNames(in, { &m_base, &m_table, &m_field, &m_key });
}

bool AttachmentFrame::reach(std::int16_t type, bool extraGuard)
{
    if (!extraGuard || !m_db.usable() || m_base.empty() || m_table.empty() || m_field.empty() || m_key.empty())
        return false;
    const std::int16_t b = m_db.FindDatabaseBase(m_base);
    const std::int16_t t = m_db.FindDatabaseTable(m_base, m_table);
    if (b == NotFound || t == NotFound)
        return false;
    m_b = b;
    m_t = t;
    ensureFolder(m_db, m_db.attachmentFolder(b, t));
    const std::int16_t f = m_db.FindDatabaseField(m_base, m_table, m_field);
    if (f == NotFound || m_db.table(b, t).Fields[static_cast<std::size_t>(f)].FieldType != type)
        return false;
    m_f = f;
    const std::int16_t r = m_db.FindRecordByKey(b, t, m_key);
    if (r == NotFound)
        return false;
    m_r = r;
    m_slot = m_db.table(b, t).SlotList[static_cast<std::size_t>(r)] + f + 1;
    m_access = std::make_unique<database::TableAccess>(m_db, b, t);
    if (!*m_access)
        return false;
    m_name = trimSpaces((*m_access)->readText(m_slot));
    if (!m_name.empty() && !base::isBareName(m_name)) {
        release();
        return false;
    }
    return true;
}

const database::DatabaseField& AttachmentFrame::field() const
{
    return m_db.table(m_b, m_t).Fields[static_cast<std::size_t>(m_f)];
}

bool AttachmentFrame::ensureName(base::TextView suffix)
{
    if (!m_name.empty())
        return true;
    const base::Text name = database::newObjectName({ m_r, m_f, m_slot }) + suffix;
    const auto capacity = static_cast<std::size_t>(m_db.table(m_b, m_t).SlotLength - 2);
    if (name.size() > capacity || !m_access || !*m_access || !(*m_access)->writeText(m_slot, name))
        return false;
    m_name = name;
    return true;
}

bool AttachmentFrame::clearName()
{
    return m_access && *m_access && (*m_access)->writeText(m_slot, "");
}

bool AttachmentFrame::removeAttachment(std::int16_t type, const std::string& extension)
{
    if (!reach(type))
        return false;
    const bool named = !m_name.empty();
    const bool done = !named || clearName();
    release();
    if (named && done && isFile(m_db, path(extension)))
        removeFile(m_db, path(extension));
    return done;
}

std::filesystem::path AttachmentFrame::path(const std::string& extension) const
{
    return m_db.attachmentFile(m_b, m_t, m_name + base::TextView(extension));
}

void AttachmentFrame::release()
{
    m_access.reset();
}

}
