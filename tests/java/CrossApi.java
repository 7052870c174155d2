package com.lumenfable.android_coralclinic;

/** The Java side of the bridge. The nested classes add all, some or broken forms of the methods it looks for. */
public class CrossApi {
    static {
        System.loadLibrary("coralclinic");
    }

    public int privacyPagesShown;

    public native void nativeInit();

    public native void nativeDestory();

    public static class Complete extends WithoutPlatformCode {
        public int getPlatformCode() {
            return 32;
        }
    }

    public static class WithoutPlatformCode extends CrossApi {
        public void showPrivacy() {
            privacyPagesShown++;
        }
    }

    public static class WithoutPrivacy extends CrossApi {
        public int getPlatformCode() {
            return 7;
        }
    }

    public static class Throwing extends CrossApi {
        public void showPrivacy() {
            throw new IllegalStateException("no browser");
        }

        public int getPlatformCode() {
            throw new IllegalStateException("no platform");
        }
    }
}
