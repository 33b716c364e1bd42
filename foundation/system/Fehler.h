#pragma once
// Exceptions of the system. Every exception carries a German message in Windows-1252.
#include <exception>
#include <stdexcept>
#include <string>

class EQdException : public std::exception {
public:
    explicit EQdException(std::string message) : Message(std::move(message)) {}
    const char* what() const noexcept override { return Message.c_str(); }
    std::string Message;
};

// Input/output error: its message names the file.
class EInOutError : public EQdException {
public:
    EInOutError(const std::string& dateiName, const std::string& grund);
    std::string DateiName;
    std::string Grund;
};

// Index or state error of a list.
class EListError : public EQdException {
public:
    using EQdException::EQdException;
};

// A text that does not convert to the wanted value.
class EConvertError : public EQdException {
public:
    using EQdException::EQdException;
};

// A value outside its range.
class ERangeError : public EQdException {
public:
    using EQdException::EQdException;
};

// The message of a caught exception for the user: an exception of the system gives its German message,
// any other its what(), anything else "Unbekannter Fehler.".
std::string AusnahmeText(const std::exception_ptr& fehler);
