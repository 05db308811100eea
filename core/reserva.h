#pragma once

#include <QString>

// The packed reserve text of the settings row (column RESERVA), read by
// position: character 1 the start counter, 2 to 11 reserved, 12 to 18 the
// version that last upgraded the schema ("2.72.00"), 19 to 21 reserved.
// Every writer changes only its own characters.
namespace Reserva {

// Character 1: the start counter, one digit ("1" on a new database); empty
// when the text is empty.
QString ContadorAcessos(const QString &reserva);

// The counter is "5" or less, compared as text: the program still starts
// without login and shows its start hints.
bool dentroDosPrimeirosAcessos(const QString &reserva);

// The counter's value: its digit, or 1 when the text is empty or character 1
// is no digit.
int numeroAcessos(const QString &reserva);

// The text with the given count, as digits, in place of character 1 and
// characters 2 onward unchanged.
QString comContadorAcessos(const QString &reserva, int acessos);

// Characters 12 to 18: the stored schema version; empty when the text is
// shorter than 12 characters.
QString VersaoBanco(const QString &reserva);

} // namespace Reserva
