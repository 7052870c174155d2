#pragma once

#include <jni.h>

/// Reaches the Java VM that loaded the library, from any thread.
class JNIHelper {
public:
    /// Remembers the VM behind an environment that Java has handed in.
    static void rememberVM(JNIEnv* env);
    /// The calling thread's environment. A thread that is new to the VM is attached until it ends. Null without a VM.
    static JNIEnv* getJNIEnv();
    /// Trades a local reference for a new global one; null for null.
    static jobject makeGlobalRef(JNIEnv* env, jobject object);
};
