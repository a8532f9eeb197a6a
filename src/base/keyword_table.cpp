#include "base/keyword_table.h"

#include "base/data_file.h"
#include "base/replacing_file.h"
#include "base/start_writes.h"
#include "base/text.h"

#include <algorithm>
#include <system_error>

namespace base {

const std::array<std::string_view, KeywordCount>& defaultKeywordNames()
{
    static constexpr std::array<std::string_view, KeywordCount> names {
    "ENT", "FIX", "RCD", "EXP", "ABS", "MEM", "ATN", "NOT",
    "ACO", "COL", "DCR", "FONC", "LOG", "HAZ", "PAIR", "IMPAIR",
    "ASI", "COS", "SIN", "TAN", "PRM", "SGN", "MAX", "MIN",
    "MOD", "LOGN", "CMP", "PPMC", "PGDC", "PN", "SQRN", "BLOC",
    "REPETE", "GROUPE", "TERMINE", "FIN", "SI", "TABLE", "RLC", "CHARGE",
    "STOCKE", "MESSAGE", "ALBUM", "PAGE", "LABEL", "TEXTE", "ESCRIPT", "COMBO",
    "LISTE", "LECTEUR", "REPERTOIRE", "FICHIER", "DSCRIPT", "IMAGE", "EDITEUR", "SCRIPT",
    "NAVIGATEUR", "GRILLE", "JAUGE", "VIGNETTE", "VIDEO", "CADRE", "OUVRE", "FERME",
    "LIGNE", "FRAME", "OPTION", "CASE", "COULEUR", "DESSINE", "LSTCASE", "SOURIS",
    "HORLOGE", "ECRIRE", "OBJET", "COMPRESSER", "SCROLLH", "SCROLLV", "RTF", "OBJBASE",
    "WYSIWYG", "TELECHARGE", "SYSTEME", "FTP", "FEUILLE", "FFRAME", "FLABEL", "FTEXTE",
    "FCOMBO", "FLISTE", "MICROBASE", "PILE", "MENU", "OBJETX", "EXECUTE", "CRYPTER",
    "TRANSIMG", "PAO", "FILTRE", "LOCAL", "BITMAP", "COLLECTION", "CALENDRIER", "CLASSEUR",
    "BUREAU", "FCALENDRIER", "FCOLLECTION", "FCLASSEUR", "FBUREAU", "DATE", "FDATE", "RESSOURCE",
    "TAMPON", "COLLECTER", "ENRBASE", "ICONE", "FICONE", "AUDIO", "VOCAL", "RFICHIER",
    "SAUT", "CLIPBOARD", "MEMOIRE", "CLAVIER", "MIDI", "INFOSKIV", "OBJET3D", "QUADRILLAGE",
    "MODECOORD", "STRIMAGE", "FSTRIMAGE", "GESBASE", "FSCROLLH", "RESEAU", "BOUTONV", "FBOUTONV",
    "BARRE", "FBARRE", "TBLBASE", "DEGRADE", "BOUTONH", "EVENEMENT", "CHOIX", "FEDITEUR",
    "FNAVIGATEUR", "ANIMEGIF", "FANIMEGIF", "PROCEDURE", "CLASSE", "JOYSTICK", "SPRITE", "FSAISIE",
    "CARTES", "GDIPLUS", "GDICOORD", "DIRECTPAO", "IMAGEBASE", "IMPRIMER", "PAGEPAO", "FBOUTONH",
    "MATH", "FIMAGEL", "IMAGEL", "FLECTEUR", "FREPERTOIRE", "FFICHIER", "GFICHIER", "DEPLACEX",
    "FSCRIPT", "FGRILLE", "GRAPHIQUE", "ANIMATION", "FANIMATION", "FLIGNE", "INTERRUPTION", "ACTIVEPAO",
    "ONGLET", "FONGLET", "LIAISON", "FONCTION", "CONDITION", "CODE", "ACTIVE", "RLA",
    "ALIAS", "CONTROLE", "IMAGEX", "FJAUGE2", "JAUGE2", "FLISTE2", "LISTE2", "BANQUEPAO",
    "IMAGEDX", "IMAGEDC", "VIRTUEL", "BORDURE", "FBORDURE", "OBJET3R", "BASEKIV", "FALBUM",
    "FRACTALE", "FOPTION", "FCASE", "SCENE3D", "FSCROLLV", "POLYGONE", "COMMANDE", "JAUGEX",
    "CDARCHIVE", "FCOMMANDE", "AVI", "FACE3D", "SCENE3R", "MATIERE3R", "SPOT3R", "TEXTURE3R",
    "SPHERE3R", "CYLINDRE3R", "POLYEDRE3R", "FJAUGE", "SLIDER", "FSLIDER", "AUTODOC", "WAV",
    "QAROS", "VARTABLE", "ICONEX", "FICONEX", "SAISIE", "FLSTCASE", "BOX", "APACHE",
    "COLISTE", "FCOLISTE", "FCADRE", "CALCULATRICE",
    };
    return names;
}

KeywordTable::KeywordTable()
{
    std::copy(defaultKeywordNames().begin(), defaultKeywordNames().end(), m_names.begin());
}

const std::string& KeywordTable::name(int number) const
{
    static const std::string none;
    if (number < 0 || number >= KeywordCount)
        return none;
    return m_names[number];
}

void KeywordTable::setName(int number, std::string name)
{
    if (number >= 0 && number < KeywordCount)
        m_names[number] = std::move(name);
}

int KeywordTable::numberOf(std::string_view name, int first, int last) const
{
    first = std::max(first, 0);
    last = std::min(last, KeywordCount - 1);
    for (int number = first; number <= last; ++number) {
        if (m_names[number] == name)
            return number;
    }
    return -1;
}

void KeywordTable::readStatementNames(DataFileReader& reader)
{
    for (int number = FirstStatementKeyword; number <= LastStatementKeyword; ++number) {
        std::string value;
        if (reader.read(value))
            m_names[number] = trimBlanks(value);
        else
            m_names[number] = m_names[number - 1];
        if (m_names[number].empty() || m_names[number] == m_names[number - 1])
            m_names[number] = defaultKeywordNames()[number];
    }
}

KeywordFileResult KeywordTable::loadOrCreate(const std::filesystem::path& keywordFile, StartWrites& writes)
{
    std::error_code error;
    if (std::filesystem::exists(keywordFile, error) && !writes.writeAgain()) {
        auto reader = DataFileReader::open(keywordFile);
        if (!reader)
            return KeywordFileResult::Unreadable;
        readStatementNames(*reader);
        return KeywordFileResult::Read;
    }
    if (error)
        return KeywordFileResult::Unreadable;
    return writes.write(keywordFile, fileBytes()) ? KeywordFileResult::Created : KeywordFileResult::NotCreated;
}

std::string KeywordTable::fileBytes() const
{
    DataFileWriter writer;
    for (int number = FirstStatementKeyword; number <= LastStatementKeyword; ++number)
        writer.write(m_names[number]);
    return writer.bytes();
}

bool KeywordTable::save(const std::filesystem::path& keywordFile, std::string* error) const
{
    return writeWholeFile(keywordFile, fileBytes(), error);
}

}
