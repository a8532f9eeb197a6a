#pragma once
// The names that place a table, a field or a record (base, table, field, key)
// and the keys and texts beside them, read into the places that hold them.

#include "base/text_encoding.h"

#include <initializer_list>
#include <string>

namespace kiv {

class StatementOperands;

namespace database_statements {

// Reads one name into each place in turn; false at the first not read.
bool readNames(StatementOperands& in, std::initializer_list<base::Text*> places);
// Reads a text with the spaces at either end cut off, case kept (keys, record
// texts, file names); false when it is not read.
bool readTrimmed(StatementOperands& in, base::Text& place);

}
}
