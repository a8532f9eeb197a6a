#pragma once

// The artist and title that the audio importer proposes for an MP3 file,
// taken from its file name: "01 - artist - title (live).mp3" gives "Artist"
// and "Title". A part that cannot be found is "??"; an accented letter is
// proposed as its plain letter ("noël" gives "Noel").

#include "base/text_encoding.h"

namespace soundtools {

struct ArtistTitle {
    base::Text parsedName; // the file name lower-cased and trimmed
    base::Text artist;
    base::Text title;
};

ArtistTitle splitArtistTitle(base::TextView fileName);

}
