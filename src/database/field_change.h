#pragma once
// A field added to or removed from a table changes the table file and the
// base's schema file together: stopped at any moment, the base holds the old
// pair or the new one. The new table file, then the new schema, are written
// whole beside their targets under ".pending" names; the pending schema, once
// whole, commits the change, and both then take their targets' places. A
// catalogue load (finishFieldChanges) completes a committed change and drops
// one that was not.

#include "database/catalogue.h"

namespace database {

class Database;

// Appends field to table t of base b; false (and the base as it was) when it
// cannot be written.
bool addField(Database& database, int b, int t, DatabaseField field);
// Removes field f of table t of base b, then the attachment files it named.
bool removeField(Database& database, int b, int t, int f);

// Completes or drops the field changes a stop left under the database root.
void finishFieldChanges(const Database& database);

}
