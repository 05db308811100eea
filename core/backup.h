#pragma once

#include <QString>

class TdmPrincipal;

// The backup copy of the database file into the backup folder.
namespace Backup {

inline constexpr const char *NomeArquivo = "MOVIMENTOCAIXA.FDB";

// The folder as stored, without surrounding blanks, and the copy in it.
QString Pasta(const QString &armazenada);
QString ArquivoDestino(const QString &pasta);

struct Resultado
{
    enum Situacao { Feito, PastaInexistente, Recusado };
    Situacao situacao = Recusado;
    QString motivo;  // Recusado: why, for the user
};

// Copies origem over the existing file destino, written through and
// flushed to the disk; false with the system's reason for the read, write
// or flush that failed (the file named nomeDestino, destino when empty).
bool CopiaArquivo(const QString &origem, const QString &destino, QString *motivo,
                  const QString &nomeDestino = QString());

// Copies the file the connection uses into the folder: the connection is
// closed, the file copied to a temporary name in the folder, flushed and
// renamed over the earlier copy, the connection made again and the data
// module's datasets that were open opened again. The copy takes the
// database file's permission bits. The earlier copy stays until the new
// one is complete. A database on a server (host:path) is
// not a file here and is refused, and so are pending changes.
Resultado Faz(TdmPrincipal *dm, const QString &pastaArmazenada);

} // namespace Backup
