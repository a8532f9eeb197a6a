#pragma once

// The bridge between the document model and QTextDocument, which the rich-text
// boxes show and edit. Pictures keep their file bytes as the document's image
// resources, so a picture read from RTF is written back unchanged.

#include "richtext/document.h"

#include <QString>

class QTextCursor;
class QTextDocument;

namespace richtext {

// Replaces the content of target by document.
void toTextDocument(const Document& document, QTextDocument& target);

// Inserts document at the cursor, its first paragraph into the cursor's block.
void insertDocument(const Document& document, QTextCursor& cursor);

Document fromTextDocument(const QTextDocument& source);

// The part of source between two character positions.
Document fromTextRange(const QTextDocument& source, int start, int end);

// RTF to and from a QTextDocument; text that is not RTF is taken as plain text.
void setRtf(QTextDocument& target, const std::string& rtf);
std::string rtf(const QTextDocument& source);

}
