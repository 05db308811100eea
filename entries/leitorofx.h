#pragma once

#include "core/money.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>

#include <optional>

// The reader of bank statements in OFX form, without windows and without
// the database: the file's bytes become the transactions to list, or the
// line of the file that could not be read.
//
// Both forms banks send are taken: OFX 1.x (SGML: header lines, leaf tags
// left open) and OFX 2.x (XML: declaration, every tag closed), with any
// line ends, or none, in bytes (UTF-8, ISO-8859-1, Windows-1252) or in
// UTF-16 or UTF-32. The file is first brought to its line form (every tag
// on a line of its own, its value running on to the next tag, across line
// ends, which become blanks; closing tags dropped, entities decoded,
// control characters made blanks); then the statement's lines are read
// one by one:
//   <DTPOSTED> the date: the first 8 characters, YYYYMMDD (a time and a
//              time zone after them are ignored);
//   <TRNAMT>   the amount: a minus right after the tag makes a debit 'D'
//              and is dropped, otherwise a credit 'C'; the first point
//              becomes the decimal comma; at most 12 characters;
//   <MEMO>     the memo: the (at most) 150 characters that follow the tag,
//              then trimmed (leading blanks take their share of the 150),
//              the letters a to z in upper case (accented letters as they
//              are), kept to 100.
// The date, the amount and the sign carry over from line to line; each
// memo makes one row with the values last seen. A transaction with a NAME
// and no MEMO takes its NAME as the memo; with neither it makes no row.
// The transaction identifier FITID is not read: the same transaction twice
// gives two rows.
namespace LeitorOFX {

// A file larger than this is refused before it is read.
inline constexpr qint64 TamanhoMaximo = 16 * 1024 * 1024;
// The amount's characters after the tag (the minus of a debit not counted).
inline constexpr int CaracteresValor = 12;
// What the memo takes of its line, and what the list keeps of it.
inline constexpr int CaracteresMemoLidos = 150;
inline constexpr int CaracteresMemo = 100;

struct Transacao
{
    QDate data;
    QString memo;
    Money valor;            // never negative
    QString debitoCredito;  // "D" or "C"
    friend bool operator==(const Transacao &, const Transacao &) = default;
};

struct Leitura
{
    enum class Falha { Nenhuma, Grande, Linha };
    QList<Transacao> transacoes;
    Falha falha = Falha::Nenhuma;
    // The line that could not be read, counted in the file's own lines
    // (from 1); 0 when nothing failed or the file was too large.
    int linha = 0;
    bool ok() const { return falha == Falha::Nenhuma; }
};

// The file's text: UTF-16 and UTF-32 by their byte-order mark (or, without
// one, by the zero bytes beside the first character); bytes that are
// valid UTF-8 are read as UTF-8 whatever the header says; any others by
// the header's character set (CHARSET of an SGML header, encoding of an
// XML declaration: ISO-8859-1 or 1252), Windows-1252 when it names
// neither. Control characters other than line ends and tabs come back as
// blanks.
QString Texto(const QByteArray &bytes);

// One line of the line form: the tag, its value (entities decoded, line
// ends and tabs as blanks, not trimmed) and the file's line where the tag
// stands. A closing tag is kept
// as a mark (fecha) for the end of a transaction; it is no line of its own.
struct LinhaTag
{
    QString tag;
    QString valor;
    int linha = 0;
    bool fecha = false;
};

// The file in its line form; false with the failing line when a tag is cut
// off (by the end of the file or by a malformed tag) or the XML is not
// well-formed.
bool FormaDeLinhas(const QString &texto, QList<LinhaTag> *linhas, int *linhaErro);

// Reads a statement: its transactions in the file's order, or the failure.
// A line that cannot be read stops the reading with its line: a date that
// is not one (20230229), an amount that is no number, has more than two
// decimals or more than 12 characters, an empty memo, a memo before any
// date or amount, a tag cut off by the end of the file. Bytes beyond
// TamanhoMaximo are refused as a whole.
Leitura Le(const QByteArray &bytes);

// The amount text of a TRNAMT line's value, as the line form gives it:
// no value when it is not one. Exposed for the tests of its table.
struct Valor
{
    Money valor;
    QString debitoCredito;
};
std::optional<Valor> LeValor(const QString &valorDaLinha);
// The date of a DTPOSTED value; an invalid date when it is not one.
QDate LeData(const QString &valorDaLinha);
// The memo of a MEMO value as the list keeps it (may come back empty).
QString LeMemo(const QString &valorDaLinha);

} // namespace LeitorOFX
