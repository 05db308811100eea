#pragma once

class QKeyEvent;
class QLineEdit;

// The keys of the entry windows' code fields (account, category,
// subcategory), which hold digits only.

// Return or Enter.
bool TeclaEnter(const QKeyEvent *k);

// A key that types a character other than a digit: the field swallows it.
// Keys that type nothing, Backspace, Tab and the Ctrl keys (select all,
// copy, paste) pass.
bool TeclaNaoDigito(const QKeyEvent *k);

// A change that leaves a last character other than a digit (a paste)
// empties the field.
void SoCodigo(QLineEdit *campo);
