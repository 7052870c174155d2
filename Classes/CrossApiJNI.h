#pragma once

#include <jni.h>
#include <memory>

/// Holds the Java side's `CrossApi` object from its `nativeInit` to its `nativeDestory`. Java decides when those come
/// and on which thread, so this is no engine service. Failures are logged and leave no Java exception pending.
class CrossApiJNI {
public:
    static CrossApiJNI* getInstance();

    /// Takes the object, in place of any earlier one, and looks up its methods. Stops at the first that it lacks.
    bool init(JNIEnv* env, jobject object);
    /// Lets go of the Java object and deletes the instance.
    void destory(JNIEnv* env, jobject object);

    void showPrivacyPage();
    /// 0 when the Java side cannot answer.
    int getPlatformCode();

private:
    void releaseJavaObject(JNIEnv* env);

    static std::unique_ptr<CrossApiJNI> m_pInstance;

    jclass javaClass = nullptr;
    jobject javaObject = nullptr;
    jmethodID showPrivacyMethod = nullptr;
    jmethodID platformCodeMethod = nullptr;
};
